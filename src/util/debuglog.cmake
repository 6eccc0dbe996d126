target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CustomDebug.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomDebugManager.cpp)
