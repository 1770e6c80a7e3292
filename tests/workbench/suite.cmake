# The walks through the workbench open its screens, so they are built with them.
target_link_libraries(workbench_tests PRIVATE workbench_screens)
