sd_add_test(tst_eventrule LIBS sd_eventrecord)
