# Two more launches on the data folder house_ads_new_player.script left: the second, still in
# the player's first ten minutes of play, shows no app-open ad either; once ten minutes have been
# played (the store says 700 s) the app-open ad fills again.
function(launch name body)
  file(WRITE "${WORK}/${name}.script" "${body}")
  execute_process(COMMAND "${HUELEAF}" --headless --ads house --seed 5 --consent-region US --data-dir "${WORK}/data" --script "${WORK}/${name}.script"
                  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name} (exit ${result}):\n${errors}\n${output}")
  endif()
endfunction()
launch(second [=[
advance 8
expect /scene "Lobby"
expect-contains /journal ["app-open","held: first minutes of play"]
expect /store/house_ads_launches 2
]=])
# Ten minutes of play, as the store keeps them (the run ends before it counts any of its own).
launch(played [=[
kv-set house_ads_play_seconds 700
]=])
launch(later [=[
advance 8
expect-contains /journal ["app-open","filled"]
expect /objects/[HouseAdFullScreen]/active true
]=])
