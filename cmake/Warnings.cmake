# Warnings apply to our own targets only. The asan and release presets (CI) turn HUELEAF_WERROR
# on so that none slips in.
option(HUELEAF_WERROR "Treat compiler warnings in our own targets as errors" OFF)

function(hueleaf_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter
                         $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
                         $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>
                         $<$<BOOL:${HUELEAF_WERROR}>:-Werror>)
endfunction()
