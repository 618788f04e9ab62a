# The room how-to walkthrough's animations (":/resources/images/common/how_to/*.gif", 365 x 227, and
# "*@2x.gif" at twice that for high-density screens):
# drawn at build time by our own painter program and written with giflib (Qt reads GIF but does not
# write it). Included by resources/CMakeLists.txt.
set(howto_src ${CMAKE_CURRENT_LIST_DIR})
set(howto_out ${CMAKE_CURRENT_BINARY_DIR}/howto)

find_path(GIF_INCLUDE_DIR gif_lib.h)
find_library(GIF_LIBRARY gif)
if(GIF_INCLUDE_DIR AND GIF_LIBRARY)
  add_executable(brevont_howto_gifs ${howto_src}/generator/HowToGifWriter.cpp)
  target_include_directories(brevont_howto_gifs PRIVATE ${GIF_INCLUDE_DIR})
  target_link_libraries(brevont_howto_gifs PRIVATE Qt5::Gui ${GIF_LIBRARY} brevont_options)

  add_custom_command(
    OUTPUT ${howto_out}/howto.qrc
    COMMAND brevont_howto_gifs ${howto_out} howto.qrc
    DEPENDS brevont_howto_gifs
    COMMENT "Drawing the how-to animations"
    VERBATIM)

  list(APPEND BREVONT_EXTRA_QRC ${howto_out}/howto.qrc)
  list(APPEND BREVONT_WIDGET_QRC ${howto_out}/howto.qrc)
else()
  message(WARNING "giflib (Debian libgif-dev) was not found: run ./dev deps. The how-to pages stay "
                  "without animations.")
endif()
