# The common window pieces: message box, form base, worker thread, settings, shared texts.
# GLOBAL: the tests link kelvara_gui from another folder and need to see the imported target.
find_package(Qt6 COMPONENTS PrintSupport REQUIRED GLOBAL)
target_link_libraries(kelvara_gui PUBLIC Qt6::PrintSupport)
target_sources(kelvara_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Msgdlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Msgdlg.h
  ${CMAKE_CURRENT_LIST_DIR}/pointerform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pointerform.h
  ${CMAKE_CURRENT_LIST_DIR}/SimThread.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimThread.h
  ${CMAKE_CURRENT_LIST_DIR}/Settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Settings.h
  ${PROJECT_SOURCE_DIR}/resources/CommonStrings.cpp
  ${PROJECT_SOURCE_DIR}/resources/CommonStrings.h)
