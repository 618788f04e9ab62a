# The notification sounds (":/resources/sounds/<name>.wav"): short tones of our own, written at build
# time by a small generator from the table in generator/tones.txt. Included by resources/CMakeLists.txt.
set(sounds_src ${CMAKE_CURRENT_LIST_DIR})
set(sounds_out ${CMAKE_CURRENT_BINARY_DIR}/sounds)

add_executable(brevont_tone_writer ${sounds_src}/generator/ToneWriter.cpp)
target_link_libraries(brevont_tone_writer PRIVATE Qt5::Core brevont_options)

add_custom_command(
  OUTPUT ${sounds_out}/sounds.qrc
  COMMAND brevont_tone_writer ${sounds_src}/generator/tones.txt ${sounds_out} sounds.qrc
  DEPENDS brevont_tone_writer ${sounds_src}/generator/tones.txt
  COMMENT "Writing the notification tones"
  VERBATIM)

list(APPEND BREVONT_EXTRA_QRC ${sounds_out}/sounds.qrc)
set(BREVONT_SOUNDS_QRC ${sounds_out}/sounds.qrc)
