# The orbit-data read-out: its lines and layout in the core, its box in the windows (when they
# are built). Included from the top list after the windows' block, so the core part is there with
# or without Qt.
target_sources(kelvara_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OrbitData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OrbitData.h
  ${PROJECT_SOURCE_DIR}/resources/OrbitDataStrings.cpp
  ${PROJECT_SOURCE_DIR}/resources/OrbitDataStrings.h)
if(TARGET kelvara_gui)
  # GLOBAL: the tests link kelvara_gui from another folder and need to see the imported target.
  find_package(Qt6 COMPONENTS PrintSupport REQUIRED GLOBAL)
  target_link_libraries(kelvara_gui PUBLIC Qt6::PrintSupport)
  target_sources(kelvara_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/OrbitDataBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrbitDataBox.h)
endif()
