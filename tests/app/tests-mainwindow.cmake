# The main window: enabling rules, window list, menus, start-up; and the program under Xvfb.
kelvara_add_qt_test(kelvara_mainwindow_rules_tests ${CMAKE_CURRENT_LIST_DIR}/test_main_rules.cpp)
kelvara_add_qt_test(kelvara_mainwindow_tests ${CMAKE_CURRENT_LIST_DIR}/test_main_window.cpp)

add_test(NAME kelvara_smoke_xvfb
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/smoke_xvfb.sh $<TARGET_FILE:kelvara>
                 ${PROJECT_SOURCE_DIR}/fuzz/seeds/two_bodies.sim)
set_tests_properties(kelvara_smoke_xvfb PROPERTIES LABELS ui TIMEOUT 120)
