# Seeds lobby_many_works.script with the saved document of a heavy player: 50,000 works over the
# catalogue's pictures, three painted layers each, the tutorial behind them. The run uses a copy
# of the script that starts by storing the document.
set(works_count 50000)
set(pictures 33)
# Built in blocks of a thousand works: appending 50,000 times to one long string takes minutes.
set(block_size 1000)
set(works)
math(EXPR last_block "${works_count} / ${block_size} - 1")
foreach(block RANGE ${last_block})
  set(block_text)
  math(EXPR first "${block} * ${block_size}")
  math(EXPR last "${first} + ${block_size} - 1")
  foreach(i RANGE ${first} ${last})
    math(EXPR picture "${i} % ${pictures} + 1")
    if(block_text OR works)
      string(APPEND block_text ",")
    endif()
    string(APPEND block_text "{\"ID\":\"work-${i}\",\"ConfigID\":${picture},\"LayerDatas\":["
           "{\"ID\":1,\"Color\":\"F682B0\",\"ColorType\":0,\"OverlayType\":0},"
           "{\"ID\":2,\"Color\":\"FFC93C\",\"ColorType\":0,\"OverlayType\":0},"
           "{\"ID\":3,\"Color\":\"7CC79B\",\"ColorType\":0,\"OverlayType\":0}]}")
  endforeach()
  string(APPEND works "${block_text}")
endforeach()
string(CONCAT document "{\"PictureDatas\":[],\"MyWorkDatas\":[${works}],\"IsMusicOn\":true,\"IsSoundOn\":true,"
             "\"IsVibrationOn\":false,\"IsCompleteTutorial\":true,\"IsFirstOpen\":true}")
file(READ "${SCRIPT}" script_text)
set(SCRIPT "${WORK}/${script_stem}.script")
file(WRITE "${SCRIPT}" "kv-set GAME_DATA ${document}\n${script_text}")
