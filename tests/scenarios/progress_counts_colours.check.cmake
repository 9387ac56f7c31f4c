# The game started again on the data folder progress_counts_colours.script left: the stored blank
# picture still shows no progress on its cell, nor on the colouring screen.
file(WRITE "${WORK}/restart.script" [=[
advance 7
frames 2
expect /objects/[PictureSelectView/GalleryPanel/PictureScroll/Content/PictureItem]/components/ProgressBadge/total 48
expect /objects/[PictureSelectView/GalleryPanel/PictureScroll/Content/PictureItem]/components/ProgressBadge/coloured 0
tap HomeView/ColoringButton
frames 3
tap PictureSelectView/GalleryPanel/PictureScroll/Content/PictureItem[0]
advance 1.2
expect /scene "Gameplay"
expect /objects/[GameplayController/ProgressLabel]/components/Text/text "0 / 48"
]=])
scenario_restart()
