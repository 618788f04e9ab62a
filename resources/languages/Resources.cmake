# The UI translation catalogues (":/brevont/languages/<name>.qm"): one Qt Linguist source per language
# here, compiled by lrelease at build time. `cmake --build <dir> --target update_translations` (or
# `./dev translations`) refreshes the sources from the code and keeps what is translated.
# Included by resources/CMakeLists.txt.
find_package(Qt5 5.15 REQUIRED COMPONENTS LinguistTools)
set(languages_src ${CMAKE_CURRENT_LIST_DIR})
set(languages_out ${CMAKE_CURRENT_BINARY_DIR}/languages)
set(languages_names arabic_ar dutch_nl english_en french_fr german_de italian_it portuguese_br spanish_es
  swedish_sv vietnamese_vn)
set(languages_ts "")
set(languages_entries "")
foreach(name ${languages_names})
  list(APPEND languages_ts ${languages_src}/${name}.ts)
  string(APPEND languages_entries "    <file>${name}.qm</file>\n")
endforeach()
set_source_files_properties(${languages_ts} PROPERTIES OUTPUT_LOCATION ${languages_out})
qt5_add_translation(languages_qm ${languages_ts} OPTIONS -silent)

# The resource list is rewritten whenever a catalogue is, so the resource compiler runs again.
file(CONFIGURE OUTPUT ${languages_out}/languages.qrc.in CONTENT
"<RCC>\n  <qresource prefix=\"/brevont/languages\">\n${languages_entries}  </qresource>\n</RCC>\n")
add_custom_command(
  OUTPUT ${languages_out}/languages.qrc
  COMMAND ${CMAKE_COMMAND} -E copy ${languages_out}/languages.qrc.in ${languages_out}/languages.qrc
  DEPENDS ${languages_qm} ${languages_out}/languages.qrc.in
  COMMENT "Listing the translation catalogues"
  VERBATIM)
list(APPEND BREVONT_EXTRA_QRC ${languages_out}/languages.qrc)
set(BREVONT_LANGUAGES_QRC ${languages_out}/languages.qrc)

add_custom_target(update_translations
  COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt5::lupdate> -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DLANGUAGES_DIR=${languages_src} "-DNAMES=${languages_names}" -DWORK_DIR=${languages_out} -P ${languages_src}/UpdateTranslations.cmake
  COMMENT "Refreshing the translation sources from the code"
  VERBATIM)
