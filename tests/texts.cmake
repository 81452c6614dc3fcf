# Reference texts: name tables and descriptive texts.
sd_add_test(tst_names LIBS sd_texts)
sd_add_test(tst_descriptions LIBS sd_texts)
target_include_directories(tst_names PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
target_include_directories(tst_descriptions PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
