# Where the programs and their delivered files go.
set(TELVINOR_BIN ${PROJECT_BINARY_DIR}/bin)

# Where the installer and its archive go.
set(TELVINOR_DIST ${PROJECT_BINARY_DIR}/dist)

# telvinor_library(<name> <library>...): every source below this folder except main.cpp, and
# except those of a subfolder that has its own CMakeLists.txt.
function(telvinor_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB sublists */CMakeLists.txt)
  foreach(sublist ${sublists})
    cmake_path(GET sublist PARENT_PATH subfolder)
    file(GLOB_RECURSE foreign ${subfolder}/*.cpp)
    list(REMOVE_ITEM sources ${foreign})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# telvinor_executable(<name> <library>...): this folder's main.cpp, for the build's own use.
function(telvinor_executable name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# telvinor_delivered(<name>): links the C++ run-time into a program that users get, so that it
# runs where that run-time is missing or of another version. Linked in, it also needs no symbols
# looked up while the program starts: about a millisecond at each start, where a whole small job
# takes a few tens of them.
#
# That run-time refers to arc4random, new in glibc 2.36; the platform's own, linked in its place,
# keeps the programs to glibc 2.35.
function(telvinor_delivered name)
  if(NOT TELVINOR_SANITIZE)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc -Wl,--undefined=arc4random)
  endif()
endfunction()

# telvinor_program(<name> <library>...): the same as bin/<name>, for the distribution to deliver.
function(telvinor_program name)
  telvinor_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TELVINOR_BIN})
  set_property(GLOBAL APPEND PROPERTY TELVINOR_PROGRAMS ${name})
  telvinor_delivered(${name})
endfunction()

# telvinor_tests(<folder> LINKS <library>... [NEEDS <target>...] [SOURCES <file>...]): one test
# program, named like runtime_text_tests, of every source in tests/<folder> unless some are named.
# NEEDS is what its tests read or run.
function(telvinor_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 tests "" "" "LINKS;NEEDS;SOURCES")
  if(NOT tests_SOURCES)
    file(GLOB_RECURSE tests_SOURCES CONFIGURE_DEPENDS ${folder}/*.cpp)
  endif()
  string(REPLACE "/" "_" name ${folder}_tests)
  add_executable(${name} ${tests_SOURCES})
  target_link_libraries(${name} PRIVATE ${tests_LINKS} test_support GTest::gmock_main)
  if(tests_NEEDS)
    add_dependencies(${name} ${tests_NEEDS})
  endif()
  gtest_discover_tests(${name} TEST_PREFIX ${folder}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES)
endfunction()
