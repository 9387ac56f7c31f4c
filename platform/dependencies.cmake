# The photo album writes PNG files with libpng (Debian libpng-dev).
find_package(PNG REQUIRED)
target_link_libraries(hueleaf_platform PUBLIC PNG::PNG)
# Remote configuration and the analytics upload speak HTTP through libcurl (Debian
# libcurl4-openssl-dev).
find_package(CURL REQUIRED)
target_link_libraries(hueleaf_platform PUBLIC CURL::libcurl)
