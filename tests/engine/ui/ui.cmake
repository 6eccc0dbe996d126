target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InputFieldTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RectTransformTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiSceneLoadTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetTest.cpp)
