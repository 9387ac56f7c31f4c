# One test NAME_PREFIX.<script> per driver script here, each running PROGRAM headless in a fresh
# data folder (RunScenario.cmake). The desktop build runs them against its program, the web build
# against the same game compiled to WebAssembly under node. Scripts named after SKIP are left
# out (what that flavour cannot do).
function(hueleaf_scenarios prefix program)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SKIP")
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/*.script)
  foreach(script ${scripts})
    get_filename_component(stem ${script} NAME_WE)
    if(stem IN_LIST arg_SKIP)
      continue()
    endif()
    add_test(NAME ${prefix}.${stem}
             COMMAND ${CMAKE_COMMAND} -DHUELEAF=${program} -DSCRIPT=${script}
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${prefix}-work/${stem}
                     -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RunScenario.cmake)
  endforeach()
endfunction()
