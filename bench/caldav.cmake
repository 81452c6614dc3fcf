if(TARGET sd_caldav)
    sd_add_bench(bench_caldav QT_MAIN LIBS sd_caldav Qt6::Network Qt6::Sql Qt6::Test)
    target_include_directories(bench_caldav PRIVATE ${CMAKE_SOURCE_DIR}/tests/support ${CMAKE_SOURCE_DIR})
endif()
