# CalDAV: publishing against a real Radicale started by the test, read back
# by python3-caldav and libical; the command line's failure path too.
if(TARGET sd_caldav AND TARGET sundrela-cli)
    sd_add_test(tst_caldav LIBS sd_caldav sd_export sd_storage Qt6::Network Qt6::Sql PkgConfig::LIBICAL)
    target_compile_definitions(tst_caldav PRIVATE
        SD_CLI_PATH="$<TARGET_FILE:sundrela-cli>"
        SD_CALDAV_CLIENT="${CMAKE_CURRENT_SOURCE_DIR}/support/caldav_client.py")
    add_dependencies(tst_caldav sundrela-cli)
    set_tests_properties(tst_caldav PROPERTIES TIMEOUT 900)
endif()
if(TARGET sd_ui AND TARGET sd_caldav)
    sd_add_test(tst_caldavdialog LIBS sd_ui sd_caldav Qt6::Network Qt6::Widgets)
    target_compile_definitions(tst_caldavdialog PRIVATE
        SD_HOSTILE_DAV="${CMAKE_CURRENT_SOURCE_DIR}/support/hostile_dav.py")
    set_tests_properties(tst_caldavdialog PROPERTIES TIMEOUT 600)
endif()
# The same publishing against Radicale and Xandikos, and a hostile server.
if(TARGET sd_caldav AND TARGET sundrela-cli)
    # Whole publishes against two servers: a slow machine needs more than
    # QtTest's five minutes for one function.
    sd_add_test(tst_caldavtrust LIBS sd_caldav sd_export sd_storage Qt6::Network Qt6::Sql PkgConfig::LIBICAL
                ENV QTEST_FUNCTION_TIMEOUT=1200000)
    target_compile_definitions(tst_caldavtrust PRIVATE
        SD_CLI_PATH="$<TARGET_FILE:sundrela-cli>"
        SD_CALDAV_CLIENT="${CMAKE_CURRENT_SOURCE_DIR}/support/caldav_client.py"
        SD_HOSTILE_DAV="${CMAKE_CURRENT_SOURCE_DIR}/support/hostile_dav.py")
    add_dependencies(tst_caldavtrust sundrela-cli)
    set_tests_properties(tst_caldavtrust PROPERTIES TIMEOUT 2400)
endif()
