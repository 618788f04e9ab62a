# The licence notices the About window shows (":/resources/about/licences.txt"): the README's
# "Licences of bundled assets" section, copied at configure time so both always say the same.
# Included by resources/CMakeLists.txt.
set(about_out ${CMAKE_CURRENT_BINARY_DIR}/about)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/README.md)
file(READ ${CMAKE_SOURCE_DIR}/README.md about_readme)
string(FIND "${about_readme}" "## Licences of bundled assets" about_start)
if(about_start LESS 0)
  message(FATAL_ERROR "README.md has no \"## Licences of bundled assets\" section for the About window")
endif()
string(SUBSTRING "${about_readme}" ${about_start} -1 about_rest)
string(LENGTH "## Licences of bundled assets" about_heading_length)
string(SUBSTRING "${about_rest}" ${about_heading_length} -1 about_body)
string(FIND "${about_body}" "\n## " about_end)
if(about_end GREATER_EQUAL 0)
  string(SUBSTRING "${about_body}" 0 ${about_end} about_body)
endif()
string(STRIP "${about_body}" about_body)
file(CONFIGURE OUTPUT ${about_out}/licences.txt CONTENT "${about_body}\n" @ONLY)
file(CONFIGURE OUTPUT ${about_out}/about.qrc CONTENT
"<RCC>\n  <qresource prefix=\"/resources/about\">\n    <file>licences.txt</file>\n  </qresource>\n</RCC>\n")
list(APPEND BREVONT_EXTRA_QRC ${about_out}/about.qrc)
set(BREVONT_ABOUT_QRC ${about_out}/about.qrc)
