# The month grid and the calendar window offscreen, over a real database in
# a temporary home.
foreach(test tst_monthgrid tst_calendar)
    sd_add_test(${test} LIBS sd_ui SOURCES support/recordinghost.h)
endforeach()

# The donation page loads a page served on 127.0.0.1 through the browser
# plugin (as root the browser runs without its sandbox).
sd_add_test(tst_giftpage LIBS sd_ui Qt6::Network ENV QTWEBENGINE_DISABLE_SANDBOX=1)
target_compile_definitions(tst_giftpage PRIVATE SD_APP_PATH="$<TARGET_FILE:sundrela-rididiri>"
                           SD_PLUGIN_DIR="${CMAKE_BINARY_DIR}/app/plugins")
add_dependencies(tst_giftpage sundrela-rididiri)
if(TARGET sd_webview)
    add_dependencies(tst_giftpage sd_webview)
endif()
