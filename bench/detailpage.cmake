sd_add_bench(bench_detailpage WIDGET_MAIN LIBS sd_ui)
