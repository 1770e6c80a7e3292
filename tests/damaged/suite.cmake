# The template store's readers use the roof template of the store's tests.
target_sources(damaged_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../store/RoofTemplate.cpp)
