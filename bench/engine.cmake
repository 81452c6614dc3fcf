sd_add_bench(bench_engine LIBS sd_engine)
target_include_directories(bench_engine PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
