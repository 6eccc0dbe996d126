target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDataManagerTest.cpp)
