# Faults found by trying the program as a careful tester would: large IDs,
# damaged files, full devices, special files and other processes holding the
# database. One test per way in: the storage library, the window offscreen,
# the command line through its process.
sd_add_test(tst_storagefaults LIBS sd_storage sd_engine Qt6::Sql)
sd_add_test(tst_windowfaults LIBS sd_ui sd_shell Qt6::Sql SOURCES support/recordinghost.h)
if(TARGET sundrela-cli)
    sd_add_test(tst_clifaults LIBS Qt6::Core Qt6::Sql PkgConfig::LIBICAL)
    target_compile_definitions(tst_clifaults PRIVATE SD_CLI_PATH="$<TARGET_FILE:sundrela-cli>")
    add_dependencies(tst_clifaults sundrela-cli)
endif()
