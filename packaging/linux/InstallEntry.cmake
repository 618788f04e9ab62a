# Run by `cmake --install` (packaging/CMakeLists.txt sets the BREVONT_* names): the program's link
# in bin, and the desktop entry naming the installed program by its full path, so the launcher
# starts it and the desktop hands it brevont:// links whatever the launcher's PATH.
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(root "$ENV{DESTDIR}${prefix}")
set(program "${prefix}/${BREVONT_APPDIR}/${BREVONT_PROGRAM}")

file(MAKE_DIRECTORY "${root}/${BREVONT_BINDIR}")
file(RELATIVE_PATH target "${prefix}/${BREVONT_BINDIR}" "${program}")
message(STATUS "Installing: ${root}/${BREVONT_BINDIR}/${BREVONT_PROGRAM} -> ${target}")
file(CREATE_LINK "${target}" "${root}/${BREVONT_BINDIR}/${BREVONT_PROGRAM}" SYMBOLIC)

file(STRINGS "${BREVONT_ENTRY_SOURCE}" lines)
set(entry "")
foreach(line IN LISTS lines)
  if(line MATCHES "^Exec=${BREVONT_PROGRAM} (.*)$")
    set(line "Exec=${program} ${CMAKE_MATCH_1}")
  endif()
  string(APPEND entry "${line}\n")
endforeach()
set(applications "${root}/${BREVONT_DATADIR}/applications")
message(STATUS "Installing: ${applications}/brevont-kv.desktop")
file(WRITE "${applications}/brevont-kv.desktop" "${entry}")

# The desktop's caches, where its tools are: the launcher lists the entry and links find their
# handler without a new session. Skipped for a staged install (DESTDIR), whose packager runs them.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
find_program(update_desktop_database update-desktop-database)
if(update_desktop_database)
  execute_process(COMMAND "${update_desktop_database}" -q "${applications}")
endif()
find_program(gtk_update_icon_cache gtk-update-icon-cache)
if(gtk_update_icon_cache AND EXISTS "${root}/${BREVONT_DATADIR}/icons/hicolor/index.theme")
  execute_process(COMMAND "${gtk_update_icon_cache}" -q -t "${root}/${BREVONT_DATADIR}/icons/hicolor")
endif()
