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
execute_process(COMMAND "${HUELEAF}" --headless --data-dir "${WORK}/data" --consent-region US --script "${WORK}/restart.script"
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "after the restart (exit ${result}):\n${errors}\n${output}")
endif()
