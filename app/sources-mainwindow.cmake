# The main window, its actions and menus, the window list and the simulation window's frame.
include(GNUInstallDirs)
target_sources(kelvara_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActionRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActionRules.h
  ${CMAKE_CURRENT_LIST_DIR}/ActionTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActionTable.h
  ${CMAKE_CURRENT_LIST_DIR}/Gravit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Gravit.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessValues.h
  ${CMAKE_CURRENT_LIST_DIR}/SimData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimData.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowList.h
  ${PROJECT_SOURCE_DIR}/resources/MainWindowStrings.cpp
  ${PROJECT_SOURCE_DIR}/resources/MainWindowStrings.h)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/ProcessValues.cpp PROPERTIES
  COMPILE_DEFINITIONS
  "KELVARA_VERSION=\"${PROJECT_VERSION}\";KELVARA_DATA_DIR=\"${CMAKE_INSTALL_FULL_DATADIR}/kelvara\"")
# The program's icon, compiled into the program itself (the program's target is declared after
# this list).
cmake_language(DEFER CALL target_sources kelvara PRIVATE
               ${PROJECT_SOURCE_DIR}/resources/kelvara.qrc)
