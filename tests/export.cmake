# Export: the iCalendar file, parsed back with libical; and the export
# dialog of the window.
if(TARGET sd_export)
    sd_add_test(tst_icsexport LIBS sd_export sd_storage Qt6::Sql PkgConfig::LIBICAL)
endif()
if(TARGET sd_ui AND TARGET sd_export)
    sd_add_test(tst_icsexportdialog LIBS sd_ui sd_export sd_storage Qt6::Widgets)
endif()
