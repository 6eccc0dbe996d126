target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DataDecryptor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataEncryptor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameInformationJson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveCipherKey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFileStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp)
