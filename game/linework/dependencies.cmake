# Line art is read with libpng (Debian libpng-dev), libjpeg-turbo (libjpeg62-turbo-dev) and
# librsvg (librsvg2-dev), and drawn with cairo. The web flavour's libraries have no JPEG or SVG
# reader: there line art comes as PNG only.
if(EMSCRIPTEN)
  target_compile_definitions(hueleaf_game PRIVATE HUELEAF_LINEART_PNG_ONLY=1)
else()
  find_package(JPEG REQUIRED)
  pkg_check_modules(HUELEAF_LINEWORK_DEPS REQUIRED IMPORTED_TARGET librsvg-2.0)
  target_link_libraries(hueleaf_game PRIVATE JPEG::JPEG PkgConfig::HUELEAF_LINEWORK_DEPS)
endif()
