# The phone field's country list and flag strip (":/resources/flags/flag_info.json" and
# ":/resources/flags/flags.png"): made at build time from the npm country list and flag set (versions
# pinned in deps/npm/package.json) and the phone-number library. Included by resources/CMakeLists.txt.
set(flags_src ${CMAKE_CURRENT_LIST_DIR})
set(flags_out ${CMAKE_CURRENT_BINARY_DIR}/flags)
set(flags_countries ${BREVONT_NPM_DIR}/node_modules/countries-list/countries.min.json)
set(flags_svg ${BREVONT_NPM_DIR}/node_modules/flag-icons/flags)
# Written by resources/CMakeLists.txt at configure time, after this file is read.
set(flags_phone_js ${CMAKE_CURRENT_BINARY_DIR}/javascript/libphonenumber.js)
set(flags_phone_js_src ${BREVONT_NPM_DIR}/node_modules/google-libphonenumber/dist/libphonenumber.js)

if(EXISTS ${flags_countries} AND EXISTS ${flags_svg}/4x3/us.svg AND EXISTS ${flags_phone_js_src})
  add_executable(brevont_flag_sprite ${flags_src}/generator/FlagSpriteGenerator.cpp)
  target_link_libraries(brevont_flag_sprite PRIVATE Qt5::Gui Qt5::Svg Qt5::Qml brevont_options)
  add_custom_command(
    OUTPUT ${flags_out}/flags.qrc ${flags_out}/flags.png ${flags_out}/flag_info.json
    COMMAND brevont_flag_sprite ${flags_countries} ${flags_svg} ${flags_phone_js} ${flags_out}
    DEPENDS brevont_flag_sprite ${flags_countries} ${flags_phone_js_src}
    COMMENT "Drawing the country flags"
    VERBATIM)
  list(APPEND BREVONT_EXTRA_QRC ${flags_out}/flags.qrc)
  list(APPEND BREVONT_WIDGET_QRC ${flags_out}/flags.qrc)
else()
  message(WARNING "The country list, the flag set or the phone-number library was not found in "
                  "${BREVONT_NPM_DIR}: run ./dev deps. The phone field then offers no countries.")
endif()
