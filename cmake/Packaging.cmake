# The Debian package (cpack -G DEB, see scripts/package): the three programs,
# the desktop entry and MIME types (installed by src/ui), an icon set drawn at
# build time, manual pages made from the programs' own help, and the bash
# completion of rigtender-cli. The program brings the three faces of the
# controller's display (made at build time, installed by src/ui); the printer's
# faces map onto DejaVu, which the package depends on.
include(GNUInstallDirs)

set(RT_ICON_SIZES 16 22 24 32 48 64 128 256)
add_subdirectory(${CMAKE_SOURCE_DIR}/tools/icons ${CMAKE_BINARY_DIR}/tools/icons)
set(rt_icon_dir ${CMAKE_BINARY_DIR}/icons)
set(rt_icon_files "")
foreach(size IN LISTS RT_ICON_SIZES)
  list(APPEND rt_icon_files ${rt_icon_dir}/${size}x${size}/rigtender.png)
  install(FILES ${rt_icon_dir}/${size}x${size}/rigtender.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(OUTPUT ${rt_icon_files}
                   COMMAND rigtender-icons ${rt_icon_dir} ${RT_ICON_SIZES}
                   DEPENDS rigtender-icons
                   COMMENT "Drawing the icon set")

set(rt_man_dir ${CMAKE_BINARY_DIR}/man)
set(rt_man_pages "")
foreach(entry "rigtender-cli|configure rackPilot batch controllers from scripts"
              "rigtender|configure and program rackPilot batch controllers")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 program)
  list(GET entry 1 summary)
  set(page ${rt_man_dir}/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${rt_man_dir}
                     COMMAND ${CMAKE_SOURCE_DIR}/packaging/make-manpage $<TARGET_FILE:${program}> ${program}
                             "${summary}" ${PROJECT_VERSION} ${page}
                     COMMAND gzip -9nf ${page}
                     DEPENDS ${program} ${CMAKE_SOURCE_DIR}/packaging/make-manpage
                     COMMENT "Manual page of ${program}")
  list(APPEND rt_man_pages ${page}.gz)
endforeach()
install(FILES ${rt_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
add_custom_target(rt_package_files ALL DEPENDS ${rt_icon_files} ${rt_man_pages})

install(FILES ${CMAKE_SOURCE_DIR}/packaging/rigtender-cli.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME rigtender-cli)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rigtender)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "rigTender")
set(CPACK_PACKAGE_CONTACT "rigTender developers <rigtender@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure and program rackPilot batch controllers")
set(CPACK_PACKAGE_DESCRIPTION
    "rigTender keeps a rackPilot controller's program codes in a .ml document, reads and writes them over a serial line or TCP/IP, compares and checks configurations, runs a terminal with macros, retrieves logs and moves side files by FTP. rigtender-cli does the same from scripts; rackpilot-sim simulates a controller.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found by dpkg-shlibdeps: Qt, the C++ runtime. Named here: what is used without linking,
# the Internet client library among them (loaded at the first transfer).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, fonts-dejavu-core, shared-mime-info")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion, desktop-file-utils")
include(CPack)
