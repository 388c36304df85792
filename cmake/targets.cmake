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
