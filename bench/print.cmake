sd_add_bench(bench_print WIDGET_MAIN LIBS sd_ui)
