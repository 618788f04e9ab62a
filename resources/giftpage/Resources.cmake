# The gift animation page (":/resources/html/gift_animation.html"), in the program and, for their
# tests, in the interface assets. Included by resources/CMakeLists.txt.
list(APPEND BREVONT_EXTRA_QRC ${CMAKE_CURRENT_LIST_DIR}/gift_page.qrc)
set(BREVONT_GIFT_PAGE_QRC ${CMAKE_CURRENT_LIST_DIR}/gift_page.qrc)
