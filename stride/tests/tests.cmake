# stride-blocks with its wide entry layout forced (not a deliverable, not installed), so that the
# stride test can check that layout, chosen by the program only for rows past 32-bit targets, on
# small rows against the program itself. It is built beside the test executables: it is no
# program of the suite.
add_executable(stride-blocks-wide ${CMAKE_SOURCE_DIR}/stride/stride-blocks.cpp)
target_compile_definitions(stride-blocks-wide PRIVATE STRIDE_BLOCKS_ALWAYS_WIDE)
set_target_properties(stride-blocks-wide PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                    ${CMAKE_BINARY_DIR}/test-bin)
target_compile_definitions(test-stride PRIVATE
                           STRIDE_BLOCKS_WIDE="$<TARGET_FILE:stride-blocks-wide>")
add_dependencies(test-stride stride-blocks-wide)
