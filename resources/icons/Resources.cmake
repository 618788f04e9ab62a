# The widget library's multi-state icons and control pictures (":/assets/..."): packed at build time
# from the manifests in resources/icons/manifests (one per icon), our own SVG drawings and the npm
# icon set that ./dev deps fetches (version pinned in deps/npm/package.json). Included by
# resources/CMakeLists.txt.
set(icons_src ${CMAKE_CURRENT_LIST_DIR})
set(icons_out ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icons_tabler ${BREVONT_NPM_DIR}/node_modules/@tabler/icons/icons)
if(NOT EXISTS ${icons_tabler}/outline/x.svg)
  message(WARNING "The icon set was not found in ${icons_tabler}: run ./dev deps. Icons drawn from it "
                  "cannot be packed.")
  set(icons_tabler -)
endif()
# The brand marks of the sign-in providers (npm simple-icons, also pinned there).
set(icons_brands ${BREVONT_NPM_DIR}/node_modules/simple-icons/icons)
if(NOT EXISTS ${icons_brands}/google.svg)
  message(WARNING "The brand icons were not found in ${icons_brands}: run ./dev deps. Icons drawn from them "
                  "cannot be packed.")
  set(icons_brands -)
endif()

add_executable(brevont_iconpack ${icons_src}/packer/IconPacker.cpp ${CMAKE_SOURCE_DIR}/diduda/base/IconFileFormat.cpp)
target_include_directories(brevont_iconpack PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(brevont_iconpack PRIVATE Qt5::Gui brevont_options)

file(GLOB_RECURSE icons_inputs CONFIGURE_DEPENDS ${icons_src}/manifests/*.json ${icons_src}/svg/*.svg
     ${icons_src}/plain/*.svg)
add_custom_command(
  OUTPUT ${icons_out}/icons.qrc
  COMMAND brevont_iconpack ${icons_src}/manifests ${icons_src}/svg ${icons_tabler} ${icons_src}/plain
          ${icons_out} icons.qrc ${icons_brands}
  DEPENDS brevont_iconpack ${icons_inputs}
  COMMENT "Packing the multi-state icons"
  VERBATIM)

list(APPEND BREVONT_EXTRA_QRC ${icons_out}/icons.qrc)
list(APPEND BREVONT_WIDGET_QRC ${icons_out}/icons.qrc)
