# The unit update window with 10,000 units, next to the raw read of the same rows.
add_executable(bench_unit_window UnitWindowBench.cpp)
set_target_properties(bench_unit_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(bench_unit_window PRIVATE tenvora_windows benchmark::benchmark)
target_compile_definitions(bench_unit_window PRIVATE TENVORA_BUILD_APP_DIR="${TENVORA_APP_DIR}")
add_dependencies(bench_unit_window Tenvora tenvora-setup)
