# Reminders: the plan, the schedule and the VALARMs headless; the window's
# notices on a private session bus with a notification service of the test,
# started at chosen times (faketime); the alarms read by python3-icalendar.
sd_add_test(tst_reminders LIBS sd_reminders sd_export sd_storage Qt6::Sql PkgConfig::LIBICAL)
sd_add_test(tst_reminderpages LIBS sd_ui Qt6::Sql SOURCES support/recordinghost.h)

add_test(NAME tst_reminders_ics
         COMMAND ${CMAKE_COMMAND} -E env HOME=${CMAKE_CURRENT_BINARY_DIR}/home/tst_reminders_ics
                 /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/reminders_ics.py $<TARGET_FILE:sundrela-cli>)
set_tests_properties(tst_reminders_ics PROPERTIES FIXTURES_REQUIRED sd_clean_homes)

add_test(NAME tst_reminders_desktop
         COMMAND ${CMAKE_COMMAND} -E env HOME=${CMAKE_CURRENT_BINARY_DIR}/home/tst_reminders_desktop
                 dbus-run-session -- ${CMAKE_CURRENT_SOURCE_DIR}/run-under-x.sh
                 /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/reminders_desktop.py
                 $<TARGET_FILE:sundrela-rididiri>)
set_tests_properties(tst_reminders_desktop PROPERTIES FIXTURES_REQUIRED sd_clean_homes TIMEOUT 240)


# On a private session bus with the test's notification service.
add_executable(tst_notifier tst_notifier.cpp)
target_link_libraries(tst_notifier PRIVATE Qt6::Test sd_reminders)
target_compile_definitions(tst_notifier PRIVATE
    SD_NOTIFICATION_SERVICE="${CMAKE_CURRENT_SOURCE_DIR}/support/notification_service.py")
add_test(NAME tst_notifier COMMAND dbus-run-session -- $<TARGET_FILE:tst_notifier>)
set_tests_properties(tst_notifier PROPERTIES TIMEOUT 60)
