target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Action.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaptureLogSink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConsoleLogSink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileLogSink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RichText.cpp)
