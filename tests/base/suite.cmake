# The host link binds the application module, which the tests load themselves.
add_dependencies(base_tests Trabex)
