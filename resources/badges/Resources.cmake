# The room admin level badges (":/resources/images/common/room_member_*_level_icon.svg"): filled
# icons of the npm icon set, recoloured and sized 16 × 16 at configure time. Included by
# resources/CMakeLists.txt.
set(badges_out ${CMAKE_CURRENT_BINARY_DIR}/badges)
set(badges_tabler ${BREVONT_NPM_DIR}/node_modules/@tabler/icons/icons/filled)
# resource name | icon | colour
set(badges_table
  "room_member_admin_level_icon.svg|shield|#2EA44F"
  "room_member_super_admin_level_icon.svg|shield-check|#F08C00"
  "room_member_brevont_level_icon.svg|rosette-discount-check|#1795D2"
  "room_member_owner_level_icon.svg|crown|#E6A800")
set(badges_entries "")
foreach(row ${badges_table})
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 badge_name)
  list(GET fields 1 badge_icon)
  list(GET fields 2 badge_color)
  set(badge_src ${badges_tabler}/${badge_icon}.svg)
  if(NOT EXISTS ${badge_src})
    message(WARNING "The icon set was not found in ${badges_tabler}: run ./dev deps. The admin badges are "
                    "missing.")
    continue()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${badge_src})
  file(READ ${badge_src} badge_svg)
  string(REPLACE "currentColor" "${badge_color}" badge_svg "${badge_svg}")
  string(REPLACE "width=\"24\"" "width=\"16\"" badge_svg "${badge_svg}")
  string(REPLACE "height=\"24\"" "height=\"16\"" badge_svg "${badge_svg}")
  file(CONFIGURE OUTPUT ${badges_out}/${badge_name} CONTENT "${badge_svg}" @ONLY)
  string(APPEND badges_entries "    <file>${badge_name}</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${badges_out}/badges.qrc CONTENT
"<RCC>\n  <qresource prefix=\"/resources/images/common\">\n${badges_entries}  </qresource>\n</RCC>\n")
list(APPEND BREVONT_EXTRA_QRC ${badges_out}/badges.qrc)
set(BREVONT_BADGES_QRC ${badges_out}/badges.qrc)
