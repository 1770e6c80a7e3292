# The synchronisation loads blocks through the application module, which the tests load themselves.
add_dependencies(styles_tests Trabex)
