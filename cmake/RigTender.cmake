# rt_add_gtest(NAME SOURCES src... LIBS lib...)
# One GoogleTest executable per unit, registered with CTest test by test.
# Tests that drive the simulator or the command-line program find them through
# the RT_SIM_PATH and RT_CLI_PATH definitions.
function(rt_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  if(TARGET rackpilot-sim)
    add_dependencies(${name} rackpilot-sim)
    target_compile_definitions(${name} PRIVATE RT_SIM_PATH="$<TARGET_FILE:rackpilot-sim>")
  endif()
  if(TARGET rigtender-cli)
    add_dependencies(${name} rigtender-cli)
    target_compile_definitions(${name} PRIVATE RT_CLI_PATH="$<TARGET_FILE:rigtender-cli>")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300)
endfunction()

# rt_add_gtests_in_folder(LIBS lib...)
# Every tst_<unit>.cpp in the calling folder becomes the executable tst_<unit>.
function(rt_add_gtests_in_folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    rt_add_gtest(${name} SOURCES ${source} LIBS ${ARG_LIBS})
  endforeach()
endfunction()
