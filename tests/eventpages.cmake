# The event page and the event form, driven through their widgets offscreen
# with a stand-in for the main window, over a database in a temporary home.
foreach(name tst_eventpage tst_eventaddedit)
    sd_add_test(${name} LIBS sd_ui Qt6::Sql SOURCES support/recordinghost.h)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
endforeach()
