# Helpers that keep the per-folder CMake files short.
#
# lorvane_layer(<target> <dir> [DEPS ...] [EXCLUDE regex])
#   A static library from every non-test .cpp under <dir>, and one GoogleTest executable per folder
#   that holds *_test.cpp files (named after the folder: engine/core -> engine_core_tests), linked
#   against the library and registered with CTest. Tests live next to the code they test. Files whose
#   path matches EXCLUDE are left out, sources and tests alike.
function(lorvane_layer target dir)
  cmake_parse_arguments(L "" "EXCLUDE" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE all_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(L_EXCLUDE)
    list(FILTER all_srcs EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  set(lib_srcs "")
  set(test_dirs "")
  foreach(f IN LISTS all_srcs)
    if(f MATCHES "_test\\.cpp$")
      get_filename_component(d ${f} DIRECTORY)
      list(APPEND test_dirs ${d})
    elseif(NOT f MATCHES "_bench\\.cpp$")
      list(APPEND lib_srcs ${f})
    endif()
  endforeach()
  if(lib_srcs)
    add_library(${target} STATIC ${lib_srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${L_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${L_DEPS})
  endif()
  list(REMOVE_DUPLICATES test_dirs)
  if(LORVANE_FUZZ)
    set(test_dirs "")  # the fuzz build makes no tests
  endif()
  foreach(d IN LISTS test_dirs)
    file(GLOB tests CONFIGURE_DEPENDS ${d}/*_test.cpp)
    if(L_EXCLUDE)
      list(FILTER tests EXCLUDE REGEX "${L_EXCLUDE}")
    endif()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${d})
    string(REPLACE "/" "_" tname ${rel})
    set(tname ${tname}_tests)
    add_executable(${tname} ${tests})
    target_link_libraries(${tname} PRIVATE ${target} ${L_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${tname} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
      # One variable per property: a list here would be split into separate property arguments.
      PROPERTIES ENVIRONMENT "LORVANE_RESOURCES=${PROJECT_BINARY_DIR}/resources"
                 ENVIRONMENT_MODIFICATION "LORVANE_SOURCE_DIR=set:${PROJECT_SOURCE_DIR}")
  endforeach()
endfunction()
