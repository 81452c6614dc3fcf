sd_add_bench(bench_days QT_MAIN LIBS sd_cli Qt6::Sql)
