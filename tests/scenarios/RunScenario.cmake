# Runs one driver script against the headless game in a fresh data folder.
# Called by ctest with -DHUELEAF=<game> -DSCRIPT=<file.script> -DWORK=<folder>.
foreach(required HUELEAF SCRIPT WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "RunScenario.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

get_filename_component(script_dir "${SCRIPT}" DIRECTORY)
get_filename_component(script_stem "${SCRIPT}" NAME_WE)
# A script may come with a step that prepares its run (seeds a large saved document, for example):
# <name>.prepare.cmake beside it, run with WORK set; it may point SCRIPT at a script it generated.
if(EXISTS "${script_dir}/${script_stem}.prepare.cmake")
  include("${script_dir}/${script_stem}.prepare.cmake")
endif()

# A script may ask for game options in its first line: "#options --ads house --seed 3".
set(options)
file(STRINGS "${SCRIPT}" first_line LIMIT_COUNT 1)
if(first_line MATCHES "^#options (.+)$")
  separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
# The consent rules of a region that asks nothing, unless the script names one: the run must not
# depend on the time zone and locale of the machine it runs on (a check that starts the game
# again passes --consent-region US too).
list(FIND options --consent-region named_region)
if(named_region EQUAL -1)
  list(APPEND options --consent-region US)
endif()

execute_process(
  COMMAND "${HUELEAF}" --headless --data-dir "${WORK}/data" --album-dir "${WORK}/album" ${options} --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)

if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed (exit ${result}):\n${errors}\n${output}")
endif()

# Helpers for the checks. The events the run left in the queue on disk, as a user reads them
# back with --events.
function(scenario_events out)
  execute_process(COMMAND "${HUELEAF}" --events 50 --data-dir "${WORK}/data"
                  RESULT_VARIABLE result OUTPUT_VARIABLE events ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "hueleaf --events failed (exit ${result}): ${errors}")
  endif()
  set(${out} "${events}" PARENT_SCOPE)
endfunction()

# The game started again on the run's data folder with WORK/restart.script.
function(scenario_restart)
  execute_process(COMMAND "${HUELEAF}" --headless --data-dir "${WORK}/data" --consent-region US --script "${WORK}/restart.script"
                  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "after the restart (exit ${result}):\n${errors}\n${output}")
  endif()
endfunction()

# A script may come with checks of what the run left on disk (exported pictures, for example):
# <name>.check.cmake beside it, run with WORK and HUELEAF set.
if(EXISTS "${script_dir}/${script_stem}.check.cmake")
  include("${script_dir}/${script_stem}.check.cmake")
endif()
