# Storage: the database file, its default rows and the year pivots; the
# command-line reckoner is checked by running it.
sd_add_test(tst_storage LIBS sd_storage sd_engine Qt6::Sql)
sd_add_test(tst_pivots LIBS sd_storage sd_engine Qt6::Sql)
if(TARGET sundrela-cli)
    sd_add_test(tst_cli LIBS Qt6::Core Qt6::Sql)
    target_compile_definitions(tst_cli PRIVATE SD_CLI_PATH="$<TARGET_FILE:sundrela-cli>")
    add_dependencies(tst_cli sundrela-cli)
endif()
if(TARGET sd_cli)
    # The day output of a long run against days built one by one.
    sd_add_test(tst_dayoutput LIBS sd_cli Qt6::Sql)
endif()
