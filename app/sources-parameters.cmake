# The Parameters page: the body grid, the strip of ready-made bodies and the page's options.
target_sources(kelvara_gui PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/ParametersPage.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/BodyGrid.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/PresetStrip.cpp
  ${PROJECT_SOURCE_DIR}/resources/ParameterPageStrings.cpp
  ${PROJECT_SOURCE_DIR}/resources/presets.qrc)
