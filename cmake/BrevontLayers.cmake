# One folder = one layer = one target. Sources are found by globbing so that adding a class
# needs no CMake edit. A folder without sources yet becomes an interface target.
#
# brevont_layer(NAME [DEPS ...] [PRIVATE_DEPS ...] [NO_UNITY] [SOURCES_MATCHING regex] [EXCLUDING regex])
#   Builds the current source folder as static library NAME, in unity batches unless NO_UNITY.
#   SOURCES_MATCHING / EXCLUDING keep or drop the folder's files whose path matches (two
#   libraries from one folder).
#   A developer may set BREVONT_<NAME>_MODULES to a list of sub-folders to build only those
#   (and the folder's own top-level files) while a neighbouring sub-folder is half-written.

# brevont_glob_sources(OUT NAME DIR): the .cpp/.h/.c files of DIR, restricted by BREVONT_<NAME>_MODULES.
function(brevont_glob_sources out name dir)
  string(TOUPPER ${name} uname)
  if(DEFINED BREVONT_${uname}_MODULES)
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.c)
    foreach(m ${BREVONT_${uname}_MODULES})
      file(GLOB_RECURSE s CONFIGURE_DEPENDS ${dir}/${m}/*.cpp ${dir}/${m}/*.h ${dir}/${m}/*.c)
      list(APPEND sources ${s})
    endforeach()
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.c)
  endif()
  list(SORT sources)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# AUTOMOC under Ninja does not notice a new header that a re-glob brought in (its timestamp rule
# tracks only moc's own depfile). When a target's source list changes, drop that timestamp so moc
# runs again.
function(brevont_autogen_tracks_sources target)
  get_target_property(srcs ${target} SOURCES)
  string(REPLACE ";" "\n" text "${srcs}")
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(old "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL "${text}")
    file(WRITE ${list_file} "${text}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# Unity batches: about this many sources share one translation unit. Files of one folder sit
# next to each other in the sorted list, so a batch mostly holds one folder.
set(BREVONT_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")

# The batch files name their sources relative to the source tree (CMake's own unity files hold
# absolute paths), so a second clone reuses what ccache holds for them. A source that includes its
# own .moc or is marked SKIP_UNITY_BUILD_INCLUSION is compiled alone.
function(brevont_unity target)
  get_target_property(sources ${target} SOURCES)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity)
  set(units "")
  set(batch "")
  set(count 0)
  set(index 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
    get_source_file_property(skip ${path} SKIP_UNITY_BUILD_INCLUSION)
    if(relative MATCHES "^\\.\\." OR skip)
      continue()
    endif()
    file(STRINGS ${path} ownMoc REGEX "#include \".*\\.moc\"")
    if(ownMoc)
      continue()
    endif()
    string(APPEND batch "#include \"${relative}\"\n")
    set_source_files_properties(${path} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR count "${count} + 1")
    if(count EQUAL BREVONT_UNITY_BATCH)
      file(CONFIGURE OUTPUT ${dir}/unity_${index}.cpp CONTENT "${batch}" @ONLY)
      list(APPEND units ${dir}/unity_${index}.cpp)
      math(EXPR index "${index} + 1")
      set(batch "")
      set(count 0)
    endif()
  endforeach()
  if(count GREATER 0)
    file(CONFIGURE OUTPUT ${dir}/unity_${index}.cpp CONTENT "${batch}" @ONLY)
    list(APPEND units ${dir}/unity_${index}.cpp)
  endif()
  # A batch includes its sources, so gcc takes a private class that holds a type of its source's
  # anonymous namespace for one defined in a header; within one source that is no fault.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_source_files_properties(${units} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  endif()
  target_sources(${target} PRIVATE ${units})
endfunction()

# The shared precompiled headers (see BrevontOptions.cmake). clang rejects a header built with
# other -D options, so under clang (fuzzing) each target builds its own.
function(brevont_reuse_pch target kind)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_precompile_headers(${target} REUSE_FROM brevont_${kind}_pch)
  elseif(kind STREQUAL "test")
    target_precompile_headers(${target} PRIVATE ${BREVONT_PCH_HEADERS} ${BREVONT_TEST_PCH_HEADERS})
  else()
    target_precompile_headers(${target} PRIVATE ${BREVONT_PCH_HEADERS})
  endif()
endfunction()

function(brevont_layer name)
  cmake_parse_arguments(L "NO_UNITY" "SOURCES_MATCHING;EXCLUDING" "DEPS;PRIVATE_DEPS" ${ARGN})
  brevont_glob_sources(sources ${name} ${CMAKE_CURRENT_SOURCE_DIR})
  if(L_SOURCES_MATCHING)
    list(FILTER sources INCLUDE REGEX "${L_SOURCES_MATCHING}")
  endif()
  if(L_EXCLUDING)
    list(FILTER sources EXCLUDE REGEX "${L_EXCLUDING}")
  endif()
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.(cpp|c)$")
  if(cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_DEPS} brevont_options PRIVATE ${L_PRIVATE_DEPS})
    brevont_autogen_tracks_sources(${name})
    brevont_reuse_pch(${name} lib)
    if(NOT L_NO_UNITY)
      brevont_unity(${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS} brevont_options)
  endif()
endfunction()
