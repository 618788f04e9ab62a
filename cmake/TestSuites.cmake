# brevont_test_suites(TARGET): one ctest entry per GoogleTest suite of TARGET (every row of a
# parameterised table is a test of its own inside the suite, and shows by name in the output).
# One process per suite instead of one per test: starting a test program with its QApplication
# costs about as much as most tests. A run again under Xvfb (a test named UnderXvfb*) takes as
# long as a whole suite, so each is an entry of its own, "<suite>.<test>". Suites named *Shots save screenshots: label `shots`, display
# left to the caller (./dev shots runs them under Xvfb).
function(brevont_test_suites target)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  file(GENERATE OUTPUT ${script} CONTENT "
set(exe \"$<TARGET_FILE:${target}>\")
function(brevont_suite_environment name suite)
  if(suite MATCHES \"Shots$\")
    set_tests_properties(\"\${name}\" PROPERTIES LABELS shots ENVIRONMENT QT_FONT_DPI=96)
  else()
    set_tests_properties(\"\${name}\" PROPERTIES ENVIRONMENT \"QT_QPA_PLATFORM=offscreen;QT_FONT_DPI=96\")
  endif()
endfunction()
if(NOT EXISTS \"\${exe}\")
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
  return()
endif()
execute_process(COMMAND \"\${exe}\" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE rc
  ERROR_QUIET TIMEOUT 60)
if(NOT rc EQUAL 0)
  add_test(${target}_CANNOT_LIST \"\${exe}\" --gtest_list_tests)
  return()
endif()
string(REPLACE \"\\n\" \";\" lines \"\${listing}\")
set(suite \"\")
foreach(line IN LISTS lines)
  if(line MATCHES \"^([^ #][^ ]*)\\\\.\")
    set(suite \"\${CMAKE_MATCH_1}\")
    set(suite_added FALSE)
    if(suite MATCHES \"(^|/)DISABLED_\")
      set(suite \"\")
    endif()
  elseif(suite AND line MATCHES \"^  ([^ ]+)\")
    set(test \"\${CMAKE_MATCH_1}\")
    if(test MATCHES \"^UnderXvfb\")
      # A run again under Xvfb is as long as a whole suite: each one is an entry of its own, so they
      # run side by side instead of one after another.
      add_test(\"\${suite}.\${test}\" \"\${exe}\" \"--gtest_filter=\${suite}.\${test}\")
      brevont_suite_environment(\"\${suite}.\${test}\" \"\${suite}\")
    elseif(NOT suite_added)
      set(suite_added TRUE)
      add_test(\"\${suite}\" \"\${exe}\" \"--gtest_filter=\${suite}.*-\${suite}.UnderXvfb*\")
      brevont_suite_environment(\"\${suite}\" \"\${suite}\")
    endif()
  endif()
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
