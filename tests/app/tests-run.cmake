# The simulation window's set-up, run control and the worker's calls, with real workers.
kelvara_add_qt_test(kelvara_run_tests ${CMAKE_CURRENT_LIST_DIR}/test_run.cpp)
