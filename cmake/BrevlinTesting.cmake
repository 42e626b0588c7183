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

# brevlin_add_test(NAME name (SOURCES source... | PROGRAM program) [LINKS target...]
#                  [GTEST | QTEST] [QT] [OWN_MAIN] [ENV var=value...] [TOOL brevlin-plan]
#                  [DEFINES name=value...] [DEPENDS target...] [TIMEOUT seconds]
#                  [SLOW test...])
# One test program, built and registered with CTest, linked to the test support and its framework:
# - GTEST (the default): GoogleTest, its main unless OWN_MAIN; each test registered by name.
# - QTEST: a Qt Test program, registered as NAME; run offscreen.
# - QT: a GoogleTest program that makes a Qt application (its own main), run offscreen.
# - PROGRAM: no new program, another run of PROGRAM (a Qt Test one) under NAME with its ENV.
# - TOOL brevlin-plan: the tool is built first and its path is BREVLIN_PLAN_PATH.
# A time limit on every test (120 s unless TIMEOUT): a dialog left open would wait for ever.
# SLOW names the tests (by their CTest names) that take a second or more: they get the label
# "slow", which `make check` leaves out (see docs/testing.md).
function(brevlin_add_test)
  cmake_parse_arguments(ARG "GTEST;QTEST;QT;OWN_MAIN" "NAME;PROGRAM;TOOL;TIMEOUT"
                        "SOURCES;LINKS;ENV;DEFINES;DEPENDS;SLOW" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_NAME)
    message(FATAL_ERROR "brevlin_add_test: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(env ${ARG_ENV})
  if(ARG_QT OR ARG_QTEST OR ARG_PROGRAM)
    list(PREPEND env QT_QPA_PLATFORM=offscreen)
  endif()

  if(ARG_PROGRAM)
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_PROGRAM})
    set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}")
    brevlin_label_slow(${ARG_SLOW})
    return()
  endif()

  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE brevlin_test_support ${ARG_LINKS})
  target_compile_definitions(${ARG_NAME} PRIVATE
    BREVLIN_TEST_LOCPATH="${BREVLIN_TEST_LOCPATH}" ${ARG_DEFINES})
  if(ARG_TOOL)
    target_compile_definitions(${ARG_NAME} PRIVATE BREVLIN_PLAN_PATH="$<TARGET_FILE:${ARG_TOOL}>")
    add_dependencies(${ARG_NAME} ${ARG_TOOL})
  endif()
  if(ARG_DEPENDS)
    add_dependencies(${ARG_NAME} ${ARG_DEPENDS})
  endif()

  if(ARG_QTEST)
    target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test)
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}")
    brevlin_label_slow(${ARG_SLOW})
    return()
  endif()

  target_link_libraries(${ARG_NAME} PRIVATE GTest::gtest)
  if(NOT ARG_OWN_MAIN AND NOT ARG_QT)
    target_link_libraries(${ARG_NAME} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 TEST_LIST ${ARG_NAME}_TESTS
                       PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  if(env)
    # Set once the tests are found: gtest_discover_tests splits a list value into words.
    set(env_file ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_environment.cmake)
    file(WRITE ${env_file} "if(${ARG_NAME}_TESTS)\n  set_tests_properties(\${${ARG_NAME}_TESTS} "
                           "PROPERTIES ENVIRONMENT [==[${env}]==])\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
  endif()
  if(ARG_SLOW)
    # Labelled once the tests are found, as the environment is.
    set(slow_file ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_slow.cmake)
    file(WRITE ${slow_file} "set_tests_properties(${ARG_SLOW} PROPERTIES LABELS slow)\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${slow_file})
  endif()
endfunction()

# brevlin_label_slow(test...): the label "slow" on tests already registered.
function(brevlin_label_slow)
  if(ARGN)
    set_tests_properties(${ARGN} PROPERTIES LABELS slow)
  endif()
endfunction()
