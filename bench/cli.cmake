sd_add_bench(bench_days QT_MAIN LIBS sd_cli Qt6::Sql)
target_include_directories(bench_days PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
