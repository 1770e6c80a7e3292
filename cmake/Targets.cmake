# Compiler settings and the helpers that every folder's CMakeLists.txt uses.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKED
    "-O0 -g1 -fsanitize=undefined -fsanitize-undefined-trap-on-error -D_GLIBCXX_ASSERTIONS -fstack-protector-strong")
if(CMAKE_BUILD_TYPE STREQUAL "Checked")
    string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -lssp")
endif()

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-fno-keep-inline-dllexport;-Wa,-mbig-obj>")

# All modules share one C++ runtime, so that exceptions and heap blocks can cross between them.
set(VY_RUNTIME_DLLS "")
foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH ${path} path)
    list(APPEND VY_RUNTIME_DLLS ${path})
endforeach()
file(COPY ${VY_RUNTIME_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

# Sets `out` to every source and resource script below `folder`.
function(vy_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${folder}/*.rc)
    # windres reports no dependencies, so a script depends on everything that lies beside or below it.
    foreach(script ${scripts})
        cmake_path(GET script PARENT_PATH beside)
        file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${beside}/*.h ${beside}/*.rc2 ${beside}/*.ico ${beside}/*.bmp ${beside}/*.cur)
        set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${inputs}" INCLUDE_DIRECTORIES ${beside})
    endforeach()
    set(${out} ${sources} ${scripts} PARENT_SCOPE)
endfunction()

function(vy_precompile target)
    target_precompile_headers(${target} PRIVATE
        "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/Precompiled.h>" ${ARGN})
endfunction()

# A DLL made of every source below the current folder.
function(vy_library target)
    vy_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${target} SHARED ${sources})
    vy_precompile(${target})
endfunction()
