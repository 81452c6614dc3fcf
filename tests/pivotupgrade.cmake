# Storage: files made before the leap months of Saka 1914 and 1925 were
# mended, brought up to date or, read-only, read as they are.
if(TARGET sundrela-cli)
    sd_add_test(tst_pivotupgrade LIBS sd_storage sd_engine Qt6::Sql)
    target_compile_definitions(tst_pivotupgrade PRIVATE SD_CLI_PATH="$<TARGET_FILE:sundrela-cli>")
    add_dependencies(tst_pivotupgrade sundrela-cli)
endif()
