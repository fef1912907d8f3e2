# Warnings and sanitizers for every target of the project.
add_compile_options(-Wall -Wextra)

if(TESSARUNE_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(TESSARUNE_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
  add_link_options(-fsanitize=thread)
elseif(TESSARUNE_SANITIZE)
  message(FATAL_ERROR "TESSARUNE_SANITIZE must be empty, address or thread")
endif()

# tessarune_dsp_library(TARGET): the render-path code is built as a release audio build would be. -O3 lets the
# per-sample loops vectorise; no errno and no trapping let sqrt, exp and rounding inline. No -ffast-math: the
# nodes rely on NaN and infinity checks (isfinite) to reset a blown-up state. Denormals are flushed at run time
# on the render thread (ScopedFlushDenormals), not by a link-time flag.
function(tessarune_dsp_library target)
  target_compile_options(${target} PRIVATE
    $<$<CONFIG:Release,RelWithDebInfo>:-O3> -fno-math-errno -fno-trapping-math)
endfunction()

# tessarune_test(NAME LABEL [OWN_MAIN] SOURCES... LIBS ...): one GoogleTest executable registered with CTest.
# The label (platform, engine, shell, ...) picks which tests the ThreadSanitizer run takes. OWN_MAIN is for
# tests that need a Qt application object before the first test runs.
function(tessarune_test name label)
  cmake_parse_arguments(T "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${label}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;TESSARUNE_TEST=1"
    DISCOVERY_TIMEOUT 60)
endfunction()

# tessarune_bench(NAME [OWN_MAIN] SOURCES... LIBS ...): one Google Benchmark executable. OWN_MAIN is for
# benchmarks that need a Qt application object.
function(tessarune_bench name)
  cmake_parse_arguments(B "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  if(NOT B_OWN_MAIN)
    target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
  endif()
endfunction()
