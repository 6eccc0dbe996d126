target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShakeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenServiceTest.cpp)
