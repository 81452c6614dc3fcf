# Day attributes and the dewasa rules of the engine.
sd_add_test(tst_attributes LIBS sd_engine sd_texts)
sd_add_test(tst_dewasa LIBS sd_engine)
