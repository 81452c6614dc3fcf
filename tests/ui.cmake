# Widget behaviour offscreen.
sd_add_test(tst_controls LIBS sd_ui)
sd_add_test(tst_transitions LIBS sd_ui)
sd_add_test(tst_settings LIBS sd_storage)

# What needs a real tray, a real window or several processes runs on a
# private X display with a tray host (tests/run-under-x.sh).
function(sd_add_x_test name)
    cmake_parse_arguments(X "NO_TRAY" "EXE" "ARGS;ENV" ${ARGN})
    set(home ${CMAKE_CURRENT_BINARY_DIR}/home/${name})
    set(flags)
    if(X_NO_TRAY)
        set(flags --no-tray)
    endif()
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -E env HOME=${home} XDG_CONFIG_HOME=${home}/.config ${X_ENV}
                     ${CMAKE_CURRENT_SOURCE_DIR}/run-under-x.sh ${flags} $<TARGET_FILE:${X_EXE}> ${X_ARGS})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED sd_clean_homes TIMEOUT 120)
endfunction()

add_executable(tst_gadget tst_gadget.cpp)
target_link_libraries(tst_gadget PRIVATE Qt6::Test sd_ui)
sd_add_x_test(tst_gadget EXE tst_gadget)

add_executable(tst_startup tst_startup.cpp)
target_link_libraries(tst_startup PRIVATE Qt6::Test Qt6::Core Qt6::Gui)
target_compile_definitions(tst_startup PRIVATE SD_APP_PATH="$<TARGET_FILE:sundrela-rididiri>")
add_dependencies(tst_startup sundrela-rididiri)
sd_add_x_test(tst_startup EXE tst_startup)
sd_add_x_test(tst_startup_notray NO_TRAY EXE tst_startup ARGS runsWithoutTray takesUpATrayThatAppearsLater)
# Small and HiDPI screens (run-under-x.sh reads SD_SCREEN).
sd_add_x_test(tst_startup_hidpi EXE tst_startup ARGS windowFitsTheScreen ENV SD_SCREEN=1280x800 QT_SCALE_FACTOR=2)
sd_add_x_test(tst_startup_netbook EXE tst_startup ARGS windowFitsTheScreen ENV SD_SCREEN=1024x600)
sd_add_x_test(tst_startup_1366 EXE tst_startup ARGS windowFitsTheScreen ENV SD_SCREEN=1366x768)
