# The simulation page's view commands: zoom and redraw, resize, the View switches, the time
# formats and the speed buttons, with their texts.
target_sources(kelvara_gui PRIVATE
  ${PROJECT_SOURCE_DIR}/resources/ViewStrings.cpp
  ${PROJECT_SOURCE_DIR}/resources/ViewStrings.h)
