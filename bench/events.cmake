sd_add_bench(bench_events QT_MAIN LIBS sd_ui sd_events sd_storage sd_eventrecord Qt6::Sql)
