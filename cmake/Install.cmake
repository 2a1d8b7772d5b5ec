# `cmake --install` lays out what BuildSettings::ResourceFolder expects: bin/ beside share/lumbrixdawnway/.

set(resources share/lumbrixdawnway)

install(TARGETS dawnway dawnway-server DESTINATION bin)
# SVG is source art: what the game reads of it is the PNG that the build drew from it, in baked/. The desktop takes the
# game's icon as it is.
install(DIRECTORY assets data DESTINATION ${resources}
    PATTERN recipes EXCLUDE PATTERN README.md EXCLUDE PATTERN "*.svg" EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked DESTINATION ${resources} PATTERN ".*" EXCLUDE PATTERN "*.svg" EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/baked/images/App/Icon.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME lumbrixdawnway.svg)

# The entry names the program by its full path, which `--prefix` settles only at install time. Its MimeType line is
# what lets the checkout page's lumbrixdawnway:// link find the game. The path is quoted only where it must be:
# outside the large desktops, xdg-open takes the quotes for part of the name.
install(CODE "
    get_filename_component(CMAKE_INSTALL_PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    set(program \"\${CMAKE_INSTALL_PREFIX}/bin/dawnway\")
    if(program MATCHES \"[^A-Za-z0-9_./+-]\")
        set(program \"\\\"\${program}\\\"\")
    endif()
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/lumbrixdawnway.desktop.in\"
                   \"${PROJECT_BINARY_DIR}/lumbrixdawnway.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/lumbrixdawnway.desktop DESTINATION share/applications)
install(CODE "execute_process(COMMAND update-desktop-database \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications\"
                              ERROR_QUIET)")
