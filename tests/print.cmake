# The printed calendar read back with poppler's tools (pdftotext, pdfinfo,
# pdffonts, pdfimages), the window's grid against the printed painting, and
# sundrela-cli pdf run as a process.
sd_add_test(tst_print LIBS sd_ui SOURCES support/recordinghost.h)
if(TARGET sundrela-cli)
    target_compile_definitions(tst_print PRIVATE SD_CLI_PATH="$<TARGET_FILE:sundrela-cli>")
    add_dependencies(tst_print sundrela-cli)
endif()
