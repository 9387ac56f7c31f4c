# Runs one driver script against the headless game in a fresh data folder.
# Called by ctest with -DHUELEAF=<game> -DSCRIPT=<file.script> -DWORK=<folder>.
foreach(required HUELEAF SCRIPT WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "RunScenario.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# A script may come with command-line options of its own: <name>.options beside it, one
# argument a line.
get_filename_component(script_dir "${SCRIPT}" DIRECTORY)
get_filename_component(script_stem "${SCRIPT}" NAME_WE)
set(extra_options)
if(EXISTS "${script_dir}/${script_stem}.options")
  file(STRINGS "${script_dir}/${script_stem}.options" extra_options)
endif()

execute_process(
  COMMAND "${HUELEAF}" --headless --data-dir "${WORK}/data" --album-dir "${WORK}/album" ${extra_options}
          --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)

if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed (exit ${result}):\n${errors}\n${output}")
endif()

# A script may come with checks of what the run left on disk (exported pictures, for example):
# <name>.check.cmake beside it, run with WORK and HUELEAF set.
if(EXISTS "${script_dir}/${script_stem}.check.cmake")
  include("${script_dir}/${script_stem}.check.cmake")
endif()
