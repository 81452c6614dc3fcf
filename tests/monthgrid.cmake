# The month grid and the calendar window offscreen, over a real database in
# a temporary home.
foreach(test tst_monthgrid tst_calendar)
    sd_add_test(${test} LIBS sd_ui SOURCES support/fakehost.h)
    target_include_directories(${test} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
endforeach()
