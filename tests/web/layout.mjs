// Where things are on the page at 540 x 960 CSS pixels (device pixel ratio 1) and the colours the
// test looks for there, read off screenshots of the game.
export const layout = {
  width: 540,
  height: 960,
  // The start-up screen: its green hill along the bottom.
  startupProbe: [270, 930],
  startupColour: [141, 214, 175],
  // The first-visit screen: the "P" of "Pick your first picture!".
  lobbyProbe: [60, 155],
  lobbyColour: [150, 84, 120],
  // Its first starter picture (the dress on its stage).
  starterCell: [145, 390],
  // The colouring screen: the pink back button, top left.
  gameplayProbe: [30, 50],
  gameplayColour: [246, 130, 176],
  backButton: [50, 50],
  // From the first frame of the colouring screen until it takes taps.
  openingSeconds: 2,
  // The fifth shade of the red group, and the wall behind the dress.
  colourButton: [301, 724],
  region: [150, 250],
  paint: [222, 34, 27],
  // The colouring screen's done button (top right), and the completion screen it opens: its
  // green "Keep colouring" button and its save (download arrow) button.
  doneButton: [490, 49],
  completionProbe: [200, 642],
  completionColour: [48, 130, 106],
  saveButton: [427, 642],
  // The saving-trouble band across the top while saving fails: its red edge left of the message.
  saveTroubleProbe: [30, 130],
  saveTroubleColour: [150, 40, 50],
};
