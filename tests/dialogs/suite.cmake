# A library that the tests copy under the names of system libraries into a folder that a bare name's search visits.
add_library(planted_library SHARED ${CMAKE_CURRENT_LIST_DIR}/fixtures/PlantedLibrary.cpp)
set_target_properties(planted_library PROPERTIES OUTPUT_NAME PlantedLibrary
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/planted)
add_dependencies(dialogs_tests planted_library)
