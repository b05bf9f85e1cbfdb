# Simulation files: Open, Save and Save As in the windows.
kelvara_add_qt_test(kelvara_files_tests ${CMAKE_CURRENT_LIST_DIR}/test_files.cpp)
