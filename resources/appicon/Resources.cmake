# The program's icon as a Windows icon file (":/resources/icons/brevont_icon.ico", the tray icon),
# rendered at build time from our own drawing. Included by resources/CMakeLists.txt.
set(appicon_out ${CMAKE_CURRENT_BINARY_DIR}/appicon)
set(appicon_svg ${CMAKE_CURRENT_LIST_DIR}/../shell/icons/brevont_icon.svg)
add_executable(brevont_icomaker ${CMAKE_CURRENT_LIST_DIR}/IcoMaker.cpp)
target_link_libraries(brevont_icomaker PRIVATE Qt5::Gui Qt5::Svg brevont_options)
# The .qrc is written with the icon, so the resource compiler only ever sees it complete.
file(CONFIGURE OUTPUT ${appicon_out}/appicon.qrc.in CONTENT
"<RCC>\n  <qresource prefix=\"/resources/icons\">\n    <file>brevont_icon.ico</file>\n  </qresource>\n</RCC>\n")
add_custom_command(
  OUTPUT ${appicon_out}/brevont_icon.ico ${appicon_out}/appicon.qrc
  COMMAND brevont_icomaker ${appicon_svg} 64 ${appicon_out}/brevont_icon.ico
  COMMAND ${CMAKE_COMMAND} -E copy ${appicon_out}/appicon.qrc.in ${appicon_out}/appicon.qrc
  DEPENDS brevont_icomaker ${appicon_svg} ${appicon_out}/appicon.qrc.in
  COMMENT "Rendering the program's icon file"
  VERBATIM)
list(APPEND BREVONT_EXTRA_QRC ${appicon_out}/appicon.qrc)
set(BREVONT_APPICON_QRC ${appicon_out}/appicon.qrc)
