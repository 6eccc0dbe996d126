target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDataManagerTest.cpp)
target_include_directories(game_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
