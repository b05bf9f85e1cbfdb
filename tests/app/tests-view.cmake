# The simulation page's view commands: zoom, resize, the View switches, time formats, speed buttons.
kelvara_add_qt_test(kelvara_view_commands_tests ${CMAKE_CURRENT_LIST_DIR}/test_view.cpp)
