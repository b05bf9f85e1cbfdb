# The Graphs page: the recorder, the axis formats and the CSV text in the core; the page with its
# four charts in the windows (Qt Charts, and Qt Svg for copying a chart as SVG).
target_sources(kelvara_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GraphFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphFormat.h
  ${CMAKE_CURRENT_LIST_DIR}/GraphRecorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphRecorder.h)
find_package(Qt6 COMPONENTS Charts Svg REQUIRED GLOBAL)
target_sources(kelvara_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GraphsPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphsPage.h
  ${PROJECT_SOURCE_DIR}/resources/GraphStrings.cpp
  ${PROJECT_SOURCE_DIR}/resources/GraphStrings.h)
target_link_libraries(kelvara_gui PUBLIC Qt6::Charts Qt6::Svg)
