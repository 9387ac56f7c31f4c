# The photo album writes PNG files with libpng (Debian libpng-dev).
find_package(PNG REQUIRED)
target_link_libraries(hueleaf_platform PUBLIC PNG::PNG)
