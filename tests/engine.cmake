sd_add_test(tst_pawukon LIBS sd_engine)
sd_add_test(tst_sasih LIBS sd_engine)
