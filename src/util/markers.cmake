target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CustomDebugColorize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomDebugFontFormat.cpp)
