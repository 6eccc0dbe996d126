add_test(NAME ProgramCommandLine COMMAND ${CMAKE_CURRENT_LIST_DIR}/cli_test.sh $<TARGET_FILE:creator-life>)
set_tests_properties(ProgramCommandLine PROPERTIES ENVIRONMENT "CREATOR_LIFE_ASSETS=${CMAKE_SOURCE_DIR}/assets")
target_sources(game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ApartmentSceneTest.cpp)
