# The photo album writes PNG files with libpng (Debian libpng-dev; the web flavour's own build).
# Large analytics batches are sent gzip-compressed with zlib, which libpng needs anyway.
if(EMSCRIPTEN)
  target_link_libraries(hueleaf_platform PUBLIC PNG::PNG ZLIB::ZLIB)
  return()
endif()
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
target_link_libraries(hueleaf_platform PUBLIC PNG::PNG ZLIB::ZLIB)
# Reminders are posted through the desktop's notification service (Debian libnotify-dev).
pkg_check_modules(HUELEAF_NOTIFY_DEPS REQUIRED IMPORTED_TARGET GLOBAL libnotify)
target_link_libraries(hueleaf_platform PUBLIC PkgConfig::HUELEAF_NOTIFY_DEPS)
# Remote configuration and the analytics upload speak HTTP through libcurl (Debian
# libcurl4-openssl-dev).
find_package(CURL REQUIRED)
target_link_libraries(hueleaf_platform PUBLIC CURL::libcurl)
