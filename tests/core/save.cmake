target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DataCipherTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameInformationJsonTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveCrashTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFileStoreTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveWriterTest.cpp)
target_include_directories(game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)

# The process the crash test kills while it saves.
add_executable(save_crash_child ${CMAKE_CURRENT_LIST_DIR}/save_crash_child.cpp)
target_link_libraries(save_crash_child PRIVATE game)
add_dependencies(game_tests save_crash_child)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/SaveCrashTest.cpp TARGET_DIRECTORY game_tests
                            PROPERTIES COMPILE_DEFINITIONS "SAVE_CRASH_CHILD_PATH=\"$<TARGET_FILE:save_crash_child>\"")
