# Indonesian dates and names whatever the system's locale says.
sd_add_test(tst_interfacelanguage LIBS sd_ui ENV LANG=C LC_ALL= LC_TIME= LC_MESSAGES=)
add_test(NAME tst_interfacelanguage_en_US
         COMMAND ${CMAKE_COMMAND} -E env HOME=${CMAKE_CURRENT_BINARY_DIR}/home/tst_interfacelanguage_en_US
                 $<TARGET_FILE:tst_interfacelanguage>)
set_tests_properties(tst_interfacelanguage_en_US PROPERTIES
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=en_US.UTF-8;LC_ALL=;LC_TIME=;LC_MESSAGES="
                     FIXTURES_REQUIRED sd_clean_homes)
