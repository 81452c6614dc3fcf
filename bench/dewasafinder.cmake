sd_add_bench(bench_dewasafinder QT_MAIN LIBS sd_events sd_storage sd_texts sd_engine Qt6::Sql)
