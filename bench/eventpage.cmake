sd_add_bench(bench_eventpage WIDGET_MAIN LIBS sd_ui Qt6::Sql)
