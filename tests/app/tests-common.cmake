# Tests of the common window pieces.
kelvara_add_qt_test(kelvara_common_msgdlg_tests ${CMAKE_CURRENT_LIST_DIR}/test_common_msgdlg.cpp)
kelvara_add_qt_test(kelvara_common_forms_tests ${CMAKE_CURRENT_LIST_DIR}/test_common_forms.cpp)
kelvara_add_qt_test(kelvara_common_thread_tests ${CMAKE_CURRENT_LIST_DIR}/test_common_thread.cpp)
