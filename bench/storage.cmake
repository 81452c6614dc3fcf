sd_add_bench(bench_storage LIBS sd_storage sd_engine Qt6::Sql)
