target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AtomicFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataFolderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerPrefsTest.cpp)
target_include_directories(engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../..)
