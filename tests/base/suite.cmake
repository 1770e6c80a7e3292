# The host link binds the application module, which the tests load themselves: the real one, and one that offers only
# some of its functions, under the same name in a folder of its own.
add_dependencies(base_tests Trabex partial_application)

add_library(partial_application SHARED ${CMAKE_CURRENT_LIST_DIR}/fixtures/PartialApplication.cpp)
target_link_libraries(partial_application PRIVATE VyCommonBase)
set_target_properties(partial_application PROPERTIES OUTPUT_NAME Trabex
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/partial)
