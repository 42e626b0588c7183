find_package(GTest REQUIRED)
include(GoogleTest)

# A comma-decimal locale for the tests, compiled into the build tree (the machine may have none).
set(BREVLIN_TEST_LOCPATH ${CMAKE_BINARY_DIR}/locales)
if(NOT EXISTS ${BREVLIN_TEST_LOCPATH}/de_DE.UTF-8)
  find_program(LOCALEDEF localedef)
  if(LOCALEDEF)
    file(MAKE_DIRECTORY ${BREVLIN_TEST_LOCPATH})
    execute_process(COMMAND ${LOCALEDEF} -i de_DE -f UTF-8 ${BREVLIN_TEST_LOCPATH}/de_DE.UTF-8
                    RESULT_VARIABLE localedef_result OUTPUT_QUIET ERROR_QUIET)
  endif()
endif()

# brevlin_add_gtest(name source...): one GoogleTest program linked to the core, registered with CTest.
function(brevlin_add_gtest name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE Brevlin::core GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE BREVLIN_TEST_LOCPATH="${BREVLIN_TEST_LOCPATH}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
