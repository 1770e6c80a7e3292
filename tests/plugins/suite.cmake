# The plug-ins that the tests scan and load: one source, built as several libraries that identify themselves
# differently. They lie in a folder of their own, from which each test copies the ones it needs. The thrower throws from
# whichever entry point a test names.
set(plugin_fixtures
    "alpha\;Vantrell\;Members\;VyAlphaTool\;Alpha"
    "beta\;VANTRELL\;members\;VyBetaTool\;Beta"
    "foreign\;Vantrell\;Drawings\;VyForeignTool\;Foreign"
    "nameless\;Vantrell\;Members\;VyNamelessTool\;"
    "thrower\;Vantrell\;Members\;VyThrowingTool\;Thrower")
foreach(fixture ${plugin_fixtures})
    list(GET fixture 0 file)
    list(GET fixture 1 product)
    list(GET fixture 2 module)
    list(GET fixture 3 class)
    list(GET fixture 4 name)
    add_library(plugin_${file} SHARED ${CMAKE_CURRENT_LIST_DIR}/fixtures/FixturePlugIn.cpp)
    target_link_libraries(plugin_${file} PRIVATE VyCommonBase)
    target_compile_definitions(plugin_${file} PRIVATE FIXTURE_PRODUCT=L"${product}" FIXTURE_MODULE=L"${module}"
                               FIXTURE_CLASS=L"${class}" FIXTURE_NAME=L"${name}")
    set_target_properties(plugin_${file} PROPERTIES OUTPUT_NAME ${file}
                          RUNTIME_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/plugins)
    add_dependencies(plugins_tests plugin_${file})
endforeach()
target_compile_definitions(plugin_thrower PRIVATE FIXTURE_THROWS)
