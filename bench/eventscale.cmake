sd_add_bench(bench_eventscale QT_MAIN LIBS sd_cli Qt6::Sql)
target_include_directories(bench_eventscale PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
