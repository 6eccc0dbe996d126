target_sources(engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SceneLoaderTest.cpp)
target_sources(engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PreferencesTest.cpp)
