# The sign-in window's loading animation (":/resources/images/loading_animation/frame-N.png"):
# rendered at build time through rlottie from our own Lottie file. Included by resources/CMakeLists.txt.
set(loading_src ${CMAKE_CURRENT_LIST_DIR})
set(loading_out ${CMAKE_CURRENT_BINARY_DIR}/loading_animation)

add_executable(brevont_lottie_frames ${loading_src}/generator/LottieFrameRenderer.cpp)
target_link_libraries(brevont_lottie_frames PRIVATE Qt5::Gui PkgConfig::RLOTTIE brevont_options)

add_custom_command(
  OUTPUT ${loading_out}/loading_animation.qrc
  COMMAND brevont_lottie_frames ${loading_src}/loading.json 180 180 /resources/images/loading_animation
          ${loading_out} loading_animation.qrc
  DEPENDS brevont_lottie_frames ${loading_src}/loading.json
  COMMENT "Rendering the loading animation frames"
  VERBATIM)

list(APPEND BREVONT_EXTRA_QRC ${loading_out}/loading_animation.qrc)
list(APPEND BREVONT_WIDGET_QRC ${loading_out}/loading_animation.qrc)
