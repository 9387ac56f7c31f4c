# One test NAME_PREFIX.<script> per driver script here, each running PROGRAM headless in a fresh
# data folder (RunScenario.cmake). The desktop build runs them against its program, the web build
# against the same game compiled to WebAssembly under node.
function(hueleaf_scenarios prefix program)
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/*.script)
  foreach(script ${scripts})
    get_filename_component(stem ${script} NAME_WE)
    add_test(NAME ${prefix}.${stem}
             COMMAND ${CMAKE_COMMAND} -DHUELEAF=${program} -DSCRIPT=${script}
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${prefix}-work/${stem}
                     -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RunScenario.cmake)
  endforeach()
endfunction()
