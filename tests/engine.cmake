sd_add_test(tst_pawukon LIBS sd_engine)
sd_add_test(tst_sasih LIBS sd_engine)
target_include_directories(tst_sasih PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
