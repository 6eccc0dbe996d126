target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UniversalPoolManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UniversalPoolAble.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectActiveLifeTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UtilTypes.cpp)
