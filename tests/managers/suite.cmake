# The manager's tests use the roof template of the store's tests.
target_sources(managers_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../store/RoofTemplate.cpp)
