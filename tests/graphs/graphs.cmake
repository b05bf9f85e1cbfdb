# The Graphs page: the recorder, formats and CSV text (core), and the page with its charts.
if(TARGET kelvara_gui)
  kelvara_add_test(kelvara_graphs_tests unit ${CMAKE_CURRENT_LIST_DIR}/test_graphs.cpp
                   ${CMAKE_CURRENT_LIST_DIR}/FailingAllocation.cpp)
  kelvara_add_qt_test(kelvara_graphs_page_tests ${CMAKE_CURRENT_LIST_DIR}/test_graphs_page.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/FailingAllocation.cpp)
endif()
