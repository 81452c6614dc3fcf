sd_add_bench(bench_engine LIBS sd_engine)
