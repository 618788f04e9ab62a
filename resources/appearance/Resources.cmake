# The Appearance settings' layout tiles (":/resources/images/common/settings_appearance_*.png"),
# rendered at build time from our own sketches. Included by resources/CMakeLists.txt.
set(appearance_out ${CMAKE_CURRENT_BINARY_DIR}/appearance)
add_executable(brevont_tilerenderer ${CMAKE_CURRENT_LIST_DIR}/TileRenderer.cpp)
target_link_libraries(brevont_tilerenderer PRIVATE Qt5::Gui Qt5::Svg brevont_options)
set(appearance_pngs "")
set(appearance_entries "")
foreach(tile default compact single_window multi_window)
  set(svg ${CMAKE_CURRENT_LIST_DIR}/settings_appearance_${tile}.svg)
  set(png ${appearance_out}/settings_appearance_${tile}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND brevont_tilerenderer ${svg} ${png}
    DEPENDS brevont_tilerenderer ${svg}
    COMMENT "Rendering the ${tile} layout tile"
    VERBATIM)
  list(APPEND appearance_pngs ${png})
  string(APPEND appearance_entries "    <file>settings_appearance_${tile}.png</file>\n")
endforeach()
# The .qrc is copied next to the pictures once they exist, so the resource compiler only ever
# sees it complete.
file(CONFIGURE OUTPUT ${appearance_out}/appearance.qrc.in CONTENT
"<RCC>\n  <qresource prefix=\"/resources/images/common\">\n${appearance_entries}  </qresource>\n</RCC>\n")
add_custom_command(OUTPUT ${appearance_out}/appearance.qrc
  COMMAND ${CMAKE_COMMAND} -E copy ${appearance_out}/appearance.qrc.in ${appearance_out}/appearance.qrc
  DEPENDS ${appearance_pngs} ${appearance_out}/appearance.qrc.in
  VERBATIM)
list(APPEND BREVONT_EXTRA_QRC ${appearance_out}/appearance.qrc)
set(BREVONT_APPEARANCE_QRC ${appearance_out}/appearance.qrc)
