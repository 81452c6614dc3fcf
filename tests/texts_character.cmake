# Long character texts of the reference texts layer.
sd_add_test(tst_charactertexts LIBS sd_texts)
