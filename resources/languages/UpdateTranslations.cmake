# Refreshes the translation sources from the program's code with lupdate: new texts are added
# untranslated, translated ones are kept, texts gone from the code are kept as vanished.
# English is the source language: its catalogue holds only the plural forms.
# Run by the update_translations target: LUPDATE, SOURCE_DIR, LANGUAGES_DIR, NAMES and WORK_DIR are
# given; EXTRA_OPTIONS may add lupdate options (-no-obsolete drops the texts gone from the code).
set(product_folders app core data diduda domain duzi http_server platform ui vesk)
set(sources "")
foreach(folder ${product_folders})
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND sources ${found})
endforeach()
list(SORT sources)
string(REPLACE ";" "\n" sources_text "${sources}")
if(NOT WORK_DIR)
  set(WORK_DIR ${CMAKE_CURRENT_BINARY_DIR})
endif()
set(list_file ${WORK_DIR}/translation-sources.lst)
file(WRITE ${list_file} "${sources_text}\n")

set(translated "")
foreach(name ${NAMES})
  if(NOT name STREQUAL "english_en")
    list(APPEND translated ${LANGUAGES_DIR}/${name}.ts)
  endif()
endforeach()
# No line numbers: each change of the code would otherwise touch every catalogue.
set(options -locations none -no-ui-lines -silent ${EXTRA_OPTIONS})
execute_process(COMMAND ${LUPDATE} ${options} @${list_file} -ts ${translated} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed")
endif()
execute_process(COMMAND ${LUPDATE} ${options} -pluralonly @${list_file} -ts ${LANGUAGES_DIR}/english_en.ts
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed on the English catalogue")
endif()
execute_process(COMMAND ${LUPDATE} -locations none -no-ui-lines @${list_file} -ts ${list_file}.count.ts
  OUTPUT_VARIABLE report ERROR_VARIABLE report_err)
file(REMOVE ${list_file}.count.ts)
string(REGEX MATCH "Found [0-9]+ source text" found_line "${report}${report_err}")
message(STATUS "${found_line}s in the code")
