target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AdditiveDriver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ease.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShakeDriver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShakePath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tween.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenManager.cpp)
