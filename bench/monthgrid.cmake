sd_add_bench(bench_monthgrid WIDGET_MAIN LIBS sd_ui)
