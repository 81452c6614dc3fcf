# Reference texts: name tables and descriptive texts.
sd_add_test(tst_names LIBS sd_texts)
sd_add_test(tst_descriptions LIBS sd_texts)
