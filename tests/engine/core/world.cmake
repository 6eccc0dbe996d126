target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CoreLifecycleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutineTest.cpp)
