add_executable(save_bench ${CMAKE_CURRENT_LIST_DIR}/SaveBench.cpp)
target_link_libraries(save_bench PRIVATE game benchmark::benchmark)
