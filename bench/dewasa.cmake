sd_add_bench(bench_dewasa LIBS sd_engine)
