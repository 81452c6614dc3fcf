sd_add_test(tst_dewasatexts LIBS sd_texts)
