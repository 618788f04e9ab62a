# Compile options shared by every target of the project.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

set(BREVONT_SANITIZE "" CACHE STRING "Comma-separated sanitizers, e.g. address,undefined")

add_library(brevont_options INTERFACE)
target_compile_options(brevont_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
target_compile_definitions(brevont_options INTERFACE
  QT_DEPRECATED_WARNINGS_SINCE=0x050F00)
if(BREVONT_SANITIZE)
  target_compile_options(brevont_options INTERFACE -fsanitize=${BREVONT_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(brevont_options INTERFACE -fsanitize=${BREVONT_SANITIZE})
endif()

# Precompiled Qt headers: most of every translation unit's parse time.
set(BREVONT_PCH_HEADERS
  <QObject> <QString> <QByteArray> <QVector> <QList> <QHash> <QMap> <QVariant>
  <QPointer> <QTimer> <QDebug> <QDateTime> <memory> <functional> <vector> <string>)
