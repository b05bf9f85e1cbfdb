# Widget tests of the Parameters page.
kelvara_add_qt_test(kelvara_parameters_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/test_parameters_page.cpp)
