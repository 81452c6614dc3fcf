# Filling the detail page needs widgets, hence an application object of its
# own rather than qtbenchmain.cpp's.
sd_add_bench(bench_detailpage LIBS sd_ui)
target_include_directories(bench_detailpage PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
