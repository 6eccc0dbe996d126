target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommandLineTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RichTextTest.cpp)
