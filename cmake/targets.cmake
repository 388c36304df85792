# The kinds of target that this project is made of.

add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror>")
target_compile_definitions(project_options INTERFACE UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_include_directories(project_options SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/generated)

# Adds every C++ source in and below `folder` to `target`.
function(target_folder target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
endfunction()

# One floor of src/, as a static library on top of the libraries named after it.
function(add_floor name)
  add_library(${name} STATIC)
  target_folder(${name} ${name})
  target_link_libraries(${name} PUBLIC project_options ${ARGN})
  if(name STREQUAL platform)
    target_precompile_headers(platform PRIVATE <windows.h> <ocidl.h> <wrl/client.h> <algorithm> <array>
                              <cmath> <memory> <optional> <span> <string> <vector>)
  else()
    target_precompile_headers(${name} REUSE_FROM platform)
  endif()
endfunction()

# widl reads Wine's IDL files and its stdole2.tlb. Their folders must stay out of the compiler's sight.
find_program(WIDL ${MINGW_TRIPLE}-widl REQUIRED)
find_path(WIDL_INCLUDE_DIR oaidl.idl PATHS /usr/include/wine/wine/windows REQUIRED)
find_path(WIDL_LIBRARY_DIR stdole2.tlb PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows REQUIRED)

# Makes <name>.h, <name>.tlb and the identifiers of an IDL file, for `target` and all that links to it.
function(target_idl target idl)
  cmake_path(ABSOLUTE_PATH idl)
  cmake_path(GET idl STEM name)
  set(output ${PROJECT_BINARY_DIR}/generated/${name})
  set(widl ${WIDL} -I ${WIDL_INCLUDE_DIR} -L ${WIDL_LIBRARY_DIR})
  add_custom_command(
    OUTPUT ${output}.h ${output}.tlb ${output}_ids.cpp
    COMMAND ${widl} -h -o ${output}.h ${idl}
    COMMAND ${widl} -t -o ${output}.tlb ${idl}
    COMMAND ${widl} -u -o ${output}_ids.cpp ${idl}
    DEPENDS ${idl})
  target_sources(${target} PRIVATE ${output}.h ${output}_ids.cpp)
  set_source_files_properties(${output}_ids.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Whatever hosts the control depends on this.
add_custom_target(com_servers)

# An in-process COM server, made of a folder's sources and its resource script. The script embeds the type
# library of the IDL file `idl_name`.
function(add_com_server name folder idl_name)
  add_library(${name} MODULE ${folder}/${name}.rc ${PROJECT_SOURCE_DIR}/src/platform/com/exports.def)
  target_folder(${name} ${folder})
  add_dependencies(com_servers ${name})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_link_options(${name} PRIVATE -Wl,--enable-stdcall-fixup $<$<CONFIG:Release>:-s>
                      -Wl,--wrap=malloc -Wl,--wrap=_imp__GetModuleHandleA@4)
  target_precompile_headers(${name} PRIVATE <windows.h> <ocidl.h> <wrl/client.h> <memory> <string> <vector>)
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  set_source_files_properties(${folder}/${name}.rc PROPERTIES
                              OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/generated/${idl_name}.tlb)
endfunction()
