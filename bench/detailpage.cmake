sd_add_bench(bench_detailpage WIDGET_MAIN LIBS sd_ui)
target_include_directories(bench_detailpage PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
