# The renter update window with 10,000 renters, next to the raw read of the same rows.
add_executable(bench_renter_window RenterWindowBench.cpp)
set_target_properties(bench_renter_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(bench_renter_window PRIVATE tenvora_windows benchmark::benchmark)
target_compile_definitions(bench_renter_window PRIVATE TENVORA_BUILD_APP_DIR="${TENVORA_APP_DIR}")
add_dependencies(bench_renter_window Tenvora tenvora-setup)
