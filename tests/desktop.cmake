# A citizen of the desktop: starting with the session from the tray menu,
# and Qt's own texts in the program's language.
sd_add_test(tst_autostart LIBS sd_ui)
sd_add_test(tst_qttranslation LIBS sd_shell Qt6::PrintSupport ENV LANG=id_ID.UTF-8 LC_ALL= LC_MESSAGES= LC_NUMERIC=)
