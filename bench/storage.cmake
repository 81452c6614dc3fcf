sd_add_bench(bench_storage QT_MAIN LIBS sd_storage sd_engine Qt6::Sql)
target_include_directories(bench_storage PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
