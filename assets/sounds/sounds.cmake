# Sound effects and the background track, synthesised by tools/soundgen into
# ${HUELEAF_ASSET_OUT}/sounds (nothing recorded, nothing committed).
set(HUELEAF_SOUND_NAMES Click ChangeColor Complete BGM)
set(HUELEAF_SOUND_OUTPUTS)
foreach(name ${HUELEAF_SOUND_NAMES})
  list(APPEND HUELEAF_SOUND_OUTPUTS ${HUELEAF_ASSET_OUT}/sounds/${name}.wav)
endforeach()
add_custom_command(
  OUTPUT ${HUELEAF_SOUND_OUTPUTS}
  COMMAND soundgen ${HUELEAF_ASSET_OUT}/sounds
  DEPENDS soundgen
  COMMENT "Sounds"
  VERBATIM)
add_custom_target(hueleaf_sounds ALL DEPENDS ${HUELEAF_SOUND_OUTPUTS})
