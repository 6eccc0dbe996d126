target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDataManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataSaveManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReferenceManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutDoorReferenceManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatsUiReferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameRegistration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveTool.cpp)
