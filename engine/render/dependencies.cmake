# The compositor draws with cairo (its pixman core does the pixel work) and rasterises labels
# with SDL2_ttf, finding the font through fontconfig.
pkg_check_modules(HUELEAF_RENDER_DEPS REQUIRED IMPORTED_TARGET cairo fontconfig SDL2_ttf sdl2)
target_link_libraries(hueleaf_engine PUBLIC PkgConfig::HUELEAF_RENDER_DEPS)
