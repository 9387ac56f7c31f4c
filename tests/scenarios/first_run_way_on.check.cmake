# The game started again on the data folder first_run_way_on.script left: the first-open screen
# is offered again, and Esc puts it away onto home.
file(WRITE "${WORK}/restart.script" [=[
advance 7
frames 1
expect /objects/[FirstOpenView]/components/FirstOpenView/showing true
key Escape
advance 0.5
expect /objects/[FirstOpenView]/components/FirstOpenView/showing false
tap HomeView/MyWorkButton
advance 0.5
expect /objects/[PictureSelectView]/components/PictureSelectView/showing true
]=])
scenario_restart()
