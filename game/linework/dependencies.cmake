# Line art is read with libpng (Debian libpng-dev), libjpeg-turbo (libjpeg62-turbo-dev) and
# librsvg (librsvg2-dev), and drawn with cairo.
find_package(JPEG REQUIRED)
pkg_check_modules(HUELEAF_LINEWORK_DEPS REQUIRED IMPORTED_TARGET librsvg-2.0)
target_link_libraries(hueleaf_game PRIVATE JPEG::JPEG PkgConfig::HUELEAF_LINEWORK_DEPS)
