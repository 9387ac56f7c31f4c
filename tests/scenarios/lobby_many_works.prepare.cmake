# Seeds lobby_many_works.script with the saved document of a heavy player: 2,000 works over the
# catalogue's pictures, three painted layers each, the tutorial behind them. The run uses a copy
# of the script that starts by storing the document.
set(works_count 2000)
set(pictures 33)
set(works)
math(EXPR last "${works_count} - 1")
foreach(i RANGE ${last})
  math(EXPR picture "${i} % ${pictures} + 1")
  if(works)
    string(APPEND works ",")
  endif()
  string(APPEND works "{\"ID\":\"work-${i}\",\"ConfigID\":${picture},\"LayerDatas\":["
         "{\"ID\":1,\"Color\":\"F682B0\",\"ColorType\":0,\"OverlayType\":0},"
         "{\"ID\":2,\"Color\":\"FFC93C\",\"ColorType\":0,\"OverlayType\":0},"
         "{\"ID\":3,\"Color\":\"7CC79B\",\"ColorType\":0,\"OverlayType\":0}]}")
endforeach()
string(CONCAT document "{\"PictureDatas\":[],\"MyWorkDatas\":[${works}],\"IsMusicOn\":true,\"IsSoundOn\":true,"
             "\"IsVibrationOn\":false,\"IsCompleteTutorial\":true,\"IsFirstOpen\":true}")
file(READ "${SCRIPT}" script_text)
set(SCRIPT "${WORK}/${script_stem}.script")
file(WRITE "${SCRIPT}" "kv-set GAME_DATA ${document}\n${script_text}")
