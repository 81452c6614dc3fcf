if(TARGET sd_caldav)
    sd_add_bench(bench_caldav QT_MAIN LIBS sd_caldav Qt6::Network Qt6::Sql Qt6::Test)
endif()
