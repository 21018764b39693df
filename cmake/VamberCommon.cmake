# Shared helpers for every module.

# vamber_add_gtest(<name> SOURCES ... LIBS ... [ENV k=v ...] [LABELS ...])
# One GoogleTest program, its tests discovered by CTest. Every test gets its own
# configuration folder so that no test touches the user's settings.
function(vamber_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set(_env "VAMBER_CONFIG_DIR=${CMAKE_CURRENT_BINARY_DIR}/${name}.config"
           "QT_QPA_PLATFORM=offscreen" "NO_PROXY=127.0.0.1,localhost" "no_proxy=127.0.0.1,localhost"
           ${T_ENV})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "${_env}" LABELS "${T_LABELS}"
    DISCOVERY_TIMEOUT 60)
endfunction()
