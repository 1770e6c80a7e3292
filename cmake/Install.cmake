# What `cmake --install` gives a module of the application: the DLLs with their import libraries, the headers and a
# CMake package, so that `find_package(VyCommonBase)` and `VyCommonBase::VyCommonBase` are all a module needs.

include(CMakePackageConfigHelpers)

set(VY_INSTALLED_TARGETS VyPlatform VyHost VyCommonBase Trabex)
foreach(target ${VY_INSTALLED_TARGETS})
    target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:include>)
endforeach()
target_compile_features(VyPlatform INTERFACE cxx_std_20)

install(TARGETS ${VY_INSTALLED_TARGETS} EXPORT VyCommonBaseTargets
        RUNTIME DESTINATION bin
        ARCHIVE DESTINATION lib)
# The modules share one C++ runtime, so it travels with them.
install(FILES ${VY_RUNTIME_DLLS} DESTINATION bin)

# The headers keep the paths that the sources include them by: "platform/...", "host/...", and the library's own
# folders ("base/...", "templates/...") at the top.
foreach(folder platform host)
    install(DIRECTORY ${folder}/ DESTINATION include/${folder} FILES_MATCHING PATTERN "*.h" PATTERN "*.inc")
endforeach()
install(DIRECTORY src/ DESTINATION include FILES_MATCHING PATTERN "*.h" PATTERN "*.inc")

install(EXPORT VyCommonBaseTargets NAMESPACE VyCommonBase:: DESTINATION lib/cmake/VyCommonBase)
configure_package_config_file(cmake/VyCommonBaseConfig.cmake.in ${PROJECT_BINARY_DIR}/VyCommonBaseConfig.cmake
                              INSTALL_DESTINATION lib/cmake/VyCommonBase)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VyCommonBaseConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VyCommonBaseConfig.cmake ${PROJECT_BINARY_DIR}/VyCommonBaseConfigVersion.cmake
        DESTINATION lib/cmake/VyCommonBase)
# The cross compiler's settings, so that a module can be built with the installation alone.
install(FILES cmake/mingw-w64.cmake DESTINATION lib/cmake/VyCommonBase)
