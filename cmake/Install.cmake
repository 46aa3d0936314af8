# The desktop install: the program, its menu entry, icons in the hicolor sizes (drawn at build time by the
# program itself), the AppStream metainfo and the man page; and CPack's Debian package of the same tree.
include(GNUInstallDirs)

set(SKELMO_APP_ID com.tavirune.skelmo)
set(SKELMO_ICON_SIZES 16 24 32 48 64 128 256 512)
set(SKELMO_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

set(icon_files)
foreach(size ${SKELMO_ICON_SIZES})
    set(icon ${SKELMO_ICON_DIR}/${size}x${size}/apps/${SKELMO_APP_ID}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${SKELMO_ICON_DIR}/${size}x${size}/apps
        COMMAND $<TARGET_FILE:skelmo> --write-icon ${size} ${icon}
        DEPENDS skelmo
        COMMENT "Drawing the ${size} px icon")
    list(APPEND icon_files ${icon})
endforeach()
add_custom_target(skelmo_icons ALL DEPENDS ${icon_files})

install(TARGETS skelmo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/linux/${SKELMO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/linux/${SKELMO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/linux/skelmo.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(DIRECTORY ${SKELMO_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skelmo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tavirune <games@tavirune.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait arcade game: keep the box on its tilting platform")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Your box stands on a platform; hold one half of the screen, an arrow key or a
controller's stick and the platform tilts toward that side. Dodge the falling
blocks and stay on the screen: the score is the time you survive. Coins buy
power-ups and characters.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.facebook.com/tavirune")
# The shared libraries the binary links come from dpkg-shlibdeps; the font is found and libcurl opened at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcurl4")
set(CPACK_STRIP_FILES ON)
include(CPack)
