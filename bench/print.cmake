sd_add_bench(bench_print WIDGET_MAIN LIBS sd_ui)
target_include_directories(bench_print PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
