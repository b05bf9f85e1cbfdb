# The simulation window's run: the paint box of the simulation page and the run controls' texts.
target_sources(kelvara_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SimulationView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimulationView.h
  ${PROJECT_SOURCE_DIR}/resources/RunStrings.cpp
  ${PROJECT_SOURCE_DIR}/resources/RunStrings.h)
