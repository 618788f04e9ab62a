# Emoji catalogue data (":/emoji/..."), produced at build time from the npm packages that
# ./dev deps fetches (versions pinned in deps/npm/package.json). Included by resources/CMakeLists.txt.
set(emoji_src ${CMAKE_CURRENT_LIST_DIR})
set(emoji_npm ${BREVONT_NPM_DIR}/node_modules)
set(emoji_data ${emoji_npm}/emojibase-data/en/data.json)
set(emoji_shortcodes ${emoji_npm}/emojibase-data/en/shortcodes/github.json)
set(emoji_svg ${emoji_npm}/@twemoji/svg)
set(emoji_out ${CMAKE_CURRENT_BINARY_DIR}/emoji)

if(NOT EXISTS ${emoji_data} OR NOT EXISTS ${emoji_svg}/1f600.svg)
  message(WARNING "Emoji packages not found in ${emoji_npm}: run ./dev deps. "
                  "The program is built without emoji pictures.")
  return()
endif()

add_executable(brevont_emoji_gen ${emoji_src}/generator/EmojiDataGenerator.cpp)
target_link_libraries(brevont_emoji_gen PRIVATE Qt5::Core brevont_options)
# No moc: its autogen step would depend on the configure inputs, which include the emoji.qrc this
# program writes (qt5_add_big_resources reads it when it exists), a cycle after any re-configure.
set_target_properties(brevont_emoji_gen PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)

add_custom_command(
  OUTPUT ${emoji_out}/emoji.json ${emoji_out}/emoji.qrc
  COMMAND brevont_emoji_gen ${emoji_data} ${emoji_shortcodes} ${emoji_svg}
          ${emoji_src}/ascii_aliases.json ${emoji_src}/mapping.json ${emoji_out}
  DEPENDS brevont_emoji_gen ${emoji_data} ${emoji_shortcodes} ${emoji_svg}/package.json
          ${emoji_src}/ascii_aliases.json ${emoji_src}/mapping.json
  COMMENT "Generating the emoji resources"
  VERBATIM)

list(APPEND BREVONT_EXTRA_QRC ${emoji_out}/emoji.qrc)
