# Compile options shared by every target, and the settings that keep the build cheap
# (README, "Keeping the build fast").

# ccache: precompiled headers are cacheable only with this sloppiness; paths under the source
# tree are hashed relative to it and the working folder is not hashed, so a fresh clone in
# another folder hits what an earlier clone stored.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(BREVONT_CCACHE_LAUNCHER env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${BREVONT_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${BREVONT_CCACHE_LAUNCHER})
endif()

set(BREVONT_SANITIZE "" CACHE STRING "Comma-separated sanitizers, e.g. address,undefined")

add_library(brevont_options INTERFACE)
target_compile_options(brevont_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
target_compile_definitions(brevont_options INTERFACE QT_DEPRECATED_WARNINGS_SINCE=0x050F00)
if(BREVONT_SANITIZE)
  target_compile_options(brevont_options INTERFACE -fsanitize=${BREVONT_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(brevont_options INTERFACE -fsanitize=${BREVONT_SANITIZE})
endif()

# Release: every function in a section of its own, so that the program's link can put the code the
# start-up runs next to each other (app/CMakeLists.txt).
string(APPEND CMAKE_C_FLAGS_RELEASE " -ffunction-sections")
string(APPEND CMAKE_CXX_FLAGS_RELEASE " -ffunction-sections")

# lld links the large Debug executables several times faster than the default linker. Release
# keeps the GNU linker, which packs the program's relocations in a form the C library loads.
find_program(BREVONT_LLD ld.lld)
if(BREVONT_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  target_link_options(brevont_options INTERFACE -fuse-ld=lld)
endif()

# Precompiled headers: one for the libraries (-fPIC) and one for the test executables (-fPIE,
# with GoogleTest), each built once and reused by every target of its kind. gcc refuses a header
# built with other code-model flags, so the two kinds cannot share one.
set(BREVONT_PCH_HEADERS
  <QObject> <QString> <QByteArray> <QVector> <QList> <QHash> <QMap> <QVariant>
  <QPointer> <QTimer> <QDebug> <QDateTime> <memory> <functional> <vector> <string>)
# Test programs add GoogleTest and the QTRY_* waits that fail a GoogleTest test.
set(BREVONT_TEST_PCH_HEADERS <gtest/gtest.h> ${CMAKE_SOURCE_DIR}/tests/support/QtTryChecks.h)

# Debug builds carry line tables only (-g1): backtraces and sanitizer reports keep file and line,
# and compiles and links write far less. Stepping through locals in a
# debugger needs -DBREVONT_FULL_DEBUG_INFO=ON.
option(BREVONT_FULL_DEBUG_INFO "Full debug information in Debug builds" OFF)
if(NOT BREVONT_FULL_DEBUG_INFO)
  set(CMAKE_C_FLAGS_DEBUG "-g1")
  set(CMAKE_CXX_FLAGS_DEBUG "-g1")
endif()
