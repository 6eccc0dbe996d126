target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Reflection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadContext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssetDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectCloner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Preferences.cpp)
