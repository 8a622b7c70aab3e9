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

# telvinor_program(<name> <library>): this folder's main.cpp, as bin/<name>.
function(telvinor_program name library)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${library})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TELVINOR_BIN})
  set_property(GLOBAL APPEND PROPERTY TELVINOR_PROGRAMS ${name})
endfunction()

# telvinor_tests(<folder> <library>...): the sources in tests/<folder> as one test program, named
# like runtime_text_tests.
function(telvinor_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name ${folder}_tests)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gmock_main)
  gtest_discover_tests(${name} TEST_PREFIX ${folder}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES)
endfunction()
