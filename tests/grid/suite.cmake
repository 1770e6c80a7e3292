# The special cells and editors that the library does not export are built into the tests from their sources.
target_sources(grid_tests PRIVATE ${PROJECT_SOURCE_DIR}/src/grid/cells/GridURLCell.cpp
                                  ${PROJECT_SOURCE_DIR}/src/grid/cells/GridCellCheck.cpp
                                  ${PROJECT_SOURCE_DIR}/src/grid/cells/GridCellNumeric.cpp
                                  ${PROJECT_SOURCE_DIR}/src/grid/cells/GridCellDateTime.cpp
                                  ${PROJECT_SOURCE_DIR}/src/grid/editors/InPlaceDateTime.cpp)
target_include_directories(grid_tests PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(grid_tests PRIVATE shlwapi)
