sd_add_bench(bench_storage QT_MAIN LIBS sd_storage sd_engine Qt6::Sql)
