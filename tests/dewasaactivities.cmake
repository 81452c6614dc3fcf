# Cari dewasa: the activity table against the texts, the finder against a
# plain sweep of the days, the otonan.
sd_add_test(tst_dewasaactivities LIBS sd_texts)
sd_add_test(tst_dewasafinder LIBS sd_events sd_storage sd_texts sd_engine Qt6::Sql)
# Each factor of padewasan against the published rules.
sd_add_test(tst_padewasan LIBS sd_events sd_storage sd_texts sd_engine Qt6::Sql)
if(TARGET sundrela-cli)
    sd_add_test(tst_dewasacli LIBS sd_events sd_storage sd_texts sd_engine Qt6::Sql)
    target_compile_definitions(tst_dewasacli PRIVATE SD_CLI_PATH="$<TARGET_FILE:sundrela-cli>")
    add_dependencies(tst_dewasacli sundrela-cli)
endif()
# The page in the window, offscreen.
sd_add_test(tst_caridewasa LIBS sd_ui)
