# The compositor draws with cairo (its pixman core does the pixel work) and rasterises labels
# with SDL2_ttf, finding the font through fontconfig.
# The web flavour has no fontconfig: its fonts sit at known paths in the preloaded data.
if(EMSCRIPTEN)
  target_link_libraries(hueleaf_engine PUBLIC Web::cairo Web::SDL2_ttf Web::SDL2)
  return()
endif()
pkg_check_modules(HUELEAF_RENDER_DEPS REQUIRED IMPORTED_TARGET cairo fontconfig SDL2_ttf sdl2)
target_link_libraries(hueleaf_engine PUBLIC PkgConfig::HUELEAF_RENDER_DEPS)
