# The tray's balloons (today's holy days, a reminder without a notification
# service) need a real tray host; after ui.cmake, which defines sd_add_x_test.
add_executable(tst_traymessages tst_traymessages.cpp)
target_link_libraries(tst_traymessages PRIVATE Qt6::Test sd_ui)
sd_add_x_test(tst_traymessages EXE tst_traymessages)
