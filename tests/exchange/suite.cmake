# The update reads the application module's catalogues and asks the assembly resolver, which the tests load.
add_dependencies(exchange_tests Trabex VyAssemblyResolver)
