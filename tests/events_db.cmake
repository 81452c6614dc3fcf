# Events over the real default database: the date queries, search and
# paging, saving, and the two table models (whose icons are the compiled-in
# images, hence the resource objects).
sd_add_test(tst_events LIBS sd_ui sd_events sd_storage sd_eventrecord Qt6::Gui Qt6::Sql)
if(TARGET sd_resources)
    target_link_libraries(tst_events PRIVATE $<TARGET_OBJECTS:sd_resources>)
    add_dependencies(tst_events sd_resources)
endif()
