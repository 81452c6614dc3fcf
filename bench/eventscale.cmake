sd_add_bench(bench_eventscale QT_MAIN LIBS sd_cli Qt6::Sql)
