# The installed program: cmake --install into a temporary DESTDIR, and the
# Debian package. Both start the program, so they run on a private X display
# with a tray host (run-under-x.sh); the menu entry's window class is checked
# against the real window there.
set(sd_install_dirs ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}
    ${CMAKE_INSTALL_MANDIR})
# The WebEngine plugin may be defined in a folder read after this one.
set(sd_with_webview $<TARGET_EXISTS:sd_webview>)

function(sd_add_packaging_test name script)
    set(home ${CMAKE_CURRENT_BINARY_DIR}/home/${name})
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -E env HOME=${home} XDG_CONFIG_HOME=${home}/.config
                     ${CMAKE_CURRENT_SOURCE_DIR}/run-under-x.sh
                     ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${script} ${CMAKE_BINARY_DIR} ${ARGN})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED sd_clean_homes TIMEOUT 600
                         RESOURCE_LOCK sd_install)
endfunction()

list(APPEND sd_install_dirs ${CMAKE_INSTALL_LIBDIR} ${sd_with_webview})
sd_add_packaging_test(tst_install_tree install-tree.sh ${sd_install_dirs})
sd_add_packaging_test(tst_deb_package deb.sh ${sd_install_dirs})
