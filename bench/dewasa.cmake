sd_add_bench(bench_dewasa LIBS sd_engine)
target_include_directories(bench_dewasa PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
