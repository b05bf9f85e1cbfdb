# The orbit-data read-out: its text and layout (core), and its box with copy and print (windows).
kelvara_add_test(kelvara_orbitdata_tests unit ${CMAKE_CURRENT_LIST_DIR}/test_orbitdata.cpp)
if(TARGET kelvara_gui)
  kelvara_add_qt_test(kelvara_orbitdata_box_tests ${CMAKE_CURRENT_LIST_DIR}/test_orbitdata_box.cpp)
endif()
