# Simulation files: Open, Save and Save As, their dialogs; and the data installed with the program
# (body pictures, background photographs, credits).
target_sources(kelvara_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FileCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileCommands.h
  ${CMAKE_CURRENT_LIST_DIR}/FileDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileDialogs.h
  ${PROJECT_SOURCE_DIR}/resources/FileStrings.cpp
  ${PROJECT_SOURCE_DIR}/resources/FileStrings.h)

# The data folder beside the built program, so that the program finds Pictures/ in the build tree.
include(GNUInstallDirs)
set(KELVARA_DATA_SOURCE ${PROJECT_SOURCE_DIR}/data)
file(GLOB KELVARA_PICTURES CONFIGURE_DEPENDS ${KELVARA_DATA_SOURCE}/Pictures/*.jpg)
file(GLOB KELVARA_PHOTOGRAPHS CONFIGURE_DEPENDS ${KELVARA_DATA_SOURCE}/*.jpg)
set(KELVARA_DATA_STAMPS)
foreach(source IN LISTS KELVARA_PICTURES KELVARA_PHOTOGRAPHS)
  file(RELATIVE_PATH relative ${KELVARA_DATA_SOURCE} ${source})
  set(target ${CMAKE_CURRENT_BINARY_DIR}/${relative})
  add_custom_command(OUTPUT ${target}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target}
                     DEPENDS ${source}
                     COMMENT "Copying data/${relative}"
                     VERBATIM)
  list(APPEND KELVARA_DATA_STAMPS ${target})
endforeach()
add_custom_target(kelvara_data ALL DEPENDS ${KELVARA_DATA_STAMPS})
# The program's target is declared after this list.
cmake_language(DEFER CALL add_dependencies kelvara kelvara_data)

set(KELVARA_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvara)
install(FILES ${KELVARA_PICTURES} DESTINATION ${KELVARA_DATA_DESTINATION}/Pictures)
install(FILES ${KELVARA_PHOTOGRAPHS} ${PROJECT_SOURCE_DIR}/CREDITS.md
        DESTINATION ${KELVARA_DATA_DESTINATION})

# Desktop integration: the menu entry and the icon.
install(FILES ${PROJECT_SOURCE_DIR}/data/kelvara.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME kelvara.png)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelvara)
