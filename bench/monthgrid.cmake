sd_add_bench(bench_monthgrid WIDGET_MAIN LIBS sd_ui)
target_include_directories(bench_monthgrid PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
