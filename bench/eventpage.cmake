sd_add_bench(bench_eventpage WIDGET_MAIN LIBS sd_ui Qt6::Sql)
target_include_directories(bench_eventpage PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
