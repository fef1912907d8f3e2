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

# Fuzz builds (clang only): every target carries libFuzzer's coverage hooks; tests/fuzz links the fuzzer.
option(TESSARUNE_FUZZ "Build the fuzz targets with libFuzzer (clang)" OFF)
if(TESSARUNE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TESSARUNE_FUZZ needs clang")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# tessarune_test(NAME LABEL [OWN_MAIN] [SERIAL] SOURCES... LIBS ...): one GoogleTest executable registered with
# CTest. The label (platform, engine, shell, ...) picks which tests the ThreadSanitizer run takes. OWN_MAIN is for
# tests that need a Qt application object before the first test runs; SERIAL for tests that time real-time
# audio, which run with no other test beside them.
function(tessarune_test name label)
  cmake_parse_arguments(T "OWN_MAIN;SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set(serial)
  if(T_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${label}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;TESSARUNE_TEST=1"
               ${serial}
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

# tessarune_qmllint(NAME FILES... DEPENDS targets...): qmllint over QML files against the modules of this build,
# part of every build: any warning (an unknown property, unqualified access, a missing import) fails it.
find_program(TESSARUNE_QMLLINT qmllint HINTS /usr/lib/qt6/bin REQUIRED)
function(tessarune_qmllint name)
  cmake_parse_arguments(L "" "" "FILES;DEPENDS" ${ARGN})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${TESSARUNE_QMLLINT} -I ${CMAKE_BINARY_DIR}/qml ${L_FILES}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${L_FILES} ${L_DEPENDS}
    COMMENT "qmllint ${name}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${stamp})
endfunction()

# tessarune_qmllint_module(TARGET): Qt's own lint of a QML module (its files, resources and imports), made part of
# every build.
function(tessarune_qmllint_module target)
  add_custom_target(${target}_lint ALL)
  add_dependencies(${target}_lint ${target}_qmllint)
endfunction()
