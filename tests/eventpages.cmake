# The event page and the event form, driven through their widgets offscreen
# with a stand-in for the main window, over a database in a temporary home.
foreach(name tst_eventpage tst_eventaddedit)
    sd_add_test(${name} LIBS sd_ui Qt6::Sql SOURCES support/recordinghost.h)
endforeach()
