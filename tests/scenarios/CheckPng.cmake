# check_png(FILE WIDTH HEIGHT MIN_BYTES WHAT): fails the scenario unless FILE is a PNG file of
# WIDTH x HEIGHT pixels and at least MIN_BYTES long (a blank or flat image compresses to a few
# kilobytes; coloured line art does not). WHAT names the expected picture in the message.
function(check_png png width height min_bytes what)
  file(READ "${png}" signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${png} is not a PNG file")
  endif()
  # IHDR: width and height, big-endian, right after the chunk header.
  file(READ "${png}" size_hex OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${size_hex}" 0 8 width_hex)
  string(SUBSTRING "${size_hex}" 8 8 height_hex)
  math(EXPR found_width "0x${width_hex}")
  math(EXPR found_height "0x${height_hex}")
  if(NOT found_width EQUAL width OR NOT found_height EQUAL height)
    message(FATAL_ERROR "${png} is ${found_width} x ${found_height}, expected ${what}")
  endif()
  file(SIZE "${png}" bytes)
  if(bytes LESS min_bytes)
    message(FATAL_ERROR "${png} is only ${bytes} bytes: it holds no picture")
  endif()
endfunction()
