if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Obel needs clang 19 or later: g++ 12 frees temporaries inside co_await expressions twice. "
                      "Run scripts/test, or use a preset: cmake --preset release")
endif()

set(OBEL_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-designated-field-initializers -Wno-missing-field-initializers)
# Page-aligned segments: without them this mold can start the read-only-after-relocation range in a page that it
# leaves unmapped, and the loader then refuses the program ("cannot apply additional memory protection").
add_link_options(-fuse-ld=mold -Wl,-z,separate-code)
if(OBEL_SANITIZERS)
  add_compile_options(-fsanitize=${OBEL_SANITIZERS} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${OBEL_SANITIZERS})
endif()

# With a base directory, checkouts in different folders share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
