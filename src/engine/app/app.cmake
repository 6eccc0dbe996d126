target_sources(engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/App.cpp ${CMAKE_CURRENT_LIST_DIR}/HeadlessRunner.cpp)
