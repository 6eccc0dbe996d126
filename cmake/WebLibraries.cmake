# The browser build's libraries: SDL2, Dear ImGui, libcrypto and GoogleTest built for WebAssembly
# by scripts/setup-web into a prefix outside the checkout, and the header-only libraries linked
# there from the desktop's packages. Each gets the imported target name the desktop's packages give,
# so the rest of the build is the same for both.
if(DEFINED ENV{CREATOR_LIFE_WEB_PREFIX})
  set(CREATOR_LIFE_WEB_PREFIX_DEFAULT "$ENV{CREATOR_LIFE_WEB_PREFIX}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(CREATOR_LIFE_WEB_PREFIX_DEFAULT "$ENV{XDG_CACHE_HOME}/creator-life-web")
else()
  set(CREATOR_LIFE_WEB_PREFIX_DEFAULT "$ENV{HOME}/.cache/creator-life-web")
endif()
set(CREATOR_LIFE_WEB_PREFIX "${CREATOR_LIFE_WEB_PREFIX_DEFAULT}" CACHE PATH "Where scripts/setup-web built the libraries")
set(web_prefix "${CREATOR_LIFE_WEB_PREFIX}")
foreach(library IN ITEMS libSDL2.a libimgui.a libcrypto.a libgtest.a libgmock.a libgtest_main.a)
  if(NOT EXISTS "${web_prefix}/lib/${library}")
    message(FATAL_ERROR "${web_prefix}/lib/${library} is missing: run scripts/setup-web first")
  endif()
endforeach()

function(creator_life_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 LIB "" "" "ARCHIVES;INCLUDES;LINK")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(archives "")
  foreach(archive IN LISTS LIB_ARCHIVES)
    list(APPEND archives "${web_prefix}/lib/${archive}")
  endforeach()
  set(includes "")
  foreach(folder IN LISTS LIB_INCLUDES)
    list(APPEND includes "${web_prefix}/include${folder}")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                        INTERFACE_LINK_LIBRARIES "${archives};${LIB_LINK}")
endfunction()

creator_life_web_library(nlohmann_json::nlohmann_json INCLUDES "")
creator_life_web_library(OpenSSL::Crypto ARCHIVES libcrypto.a INCLUDES "")
creator_life_web_library(SDL2::SDL2 ARCHIVES libSDL2.a INCLUDES "" "/SDL2")
creator_life_web_library(PkgConfig::IMGUI ARCHIVES libimgui.a INCLUDES "/imgui" "/stb")
creator_life_web_library(GTest::gtest ARCHIVES libgtest.a INCLUDES "")
creator_life_web_library(GTest::gmock ARCHIVES libgmock.a INCLUDES "" LINK GTest::gtest)
creator_life_web_library(GTest::gtest_main ARCHIVES libgtest_main.a LINK GTest::gtest)
# One thread, no pthreads: work meant for a background thread runs at once (see src/engine/platform).
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
# WebGL 2, and nothing older.
add_library(OpenGL::GL INTERFACE IMPORTED GLOBAL)
set_target_properties(OpenGL::GL PROPERTIES INTERFACE_LINK_OPTIONS
                      "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2;-sFULL_ES3=1")
