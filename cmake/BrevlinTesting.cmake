find_package(GTest REQUIRED)
include(GoogleTest)

# brevlin_add_gtest(name source...): one GoogleTest program linked to the core, registered with CTest.
function(brevlin_add_gtest name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE Brevlin::core GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
