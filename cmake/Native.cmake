# The native build: the headless platform, the tests and the benchmark.
kestrin_layer(kestrin_headless platform/headless DEPENDS kestrin_platform)

find_package(GTest REQUIRED)
enable_testing()
file(GLOB KESTRIN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
add_executable(kestrin_tests ${KESTRIN_TEST_SOURCES})
target_include_directories(kestrin_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(kestrin_tests PRIVATE kestrin_host kestrin_headless GTest::gtest GTest::gtest_main GTest::gmock)
include(GoogleTest)
# No test may hang the suite: the slowest takes a few seconds under the sanitizers.
gtest_discover_tests(kestrin_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 60)

include(${CMAKE_SOURCE_DIR}/tests/layering/LayeringChecks.cmake)

find_package(benchmark QUIET)
file(GLOB KESTRIN_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
if(benchmark_FOUND AND KESTRIN_BENCH_SOURCES)
  add_executable(kestrin_bench ${KESTRIN_BENCH_SOURCES})
  target_include_directories(kestrin_bench PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(kestrin_bench PRIVATE kestrin_host kestrin_headless benchmark::benchmark)
endif()

# Frames of the show for the README's pictures (docs/make_pictures.sh).
add_executable(kestrin_show_frames ${CMAKE_SOURCE_DIR}/docs/ShowFrames.cpp)
target_link_libraries(kestrin_show_frames PRIVATE kestrin_host kestrin_headless)
