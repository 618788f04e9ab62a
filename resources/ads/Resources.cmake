# The house-ad pages (":/resources/ads/housead_<w>_<h>.html"): one page per advertising slot with our
# own upgrade offer drawn at build time and embedded as a JPEG data URL. Included by
# resources/CMakeLists.txt.
set(houseads_src ${CMAKE_CURRENT_LIST_DIR})
set(houseads_out ${CMAKE_CURRENT_BINARY_DIR}/ads)

add_executable(brevont_house_ad_writer ${houseads_src}/generator/HouseAdWriter.cpp)
target_link_libraries(brevont_house_ad_writer PRIVATE Qt5::Gui brevont_options)

add_custom_command(
  OUTPUT ${houseads_out}/houseads.qrc
  COMMAND brevont_house_ad_writer ${houseads_out} houseads.qrc
  DEPENDS brevont_house_ad_writer
  COMMENT "Drawing the house-ad pages"
  VERBATIM)

list(APPEND BREVONT_EXTRA_QRC ${houseads_out}/houseads.qrc)
set(BREVONT_HOUSEADS_QRC ${houseads_out}/houseads.qrc)
