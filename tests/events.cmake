sd_add_test(tst_eventrule LIBS sd_eventrecord)
target_include_directories(tst_eventrule PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
