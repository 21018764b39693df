# Shared helpers for every module.

# A shared library leaves no symbol undefined, except in the fuzz build, where
# clang takes the sanitizer runtime from the program that loads the library.
if(VAMBER_FUZZ)
  set(VAMBER_NO_UNDEFINED)
else()
  set(VAMBER_NO_UNDEFINED -Wl,--no-undefined)
endif()

# vamber_add_gtest(<name> SOURCES ... LIBS ... [ENV k=v ...] [LABELS ...] [TIMEOUT seconds])
# One GoogleTest program, its tests discovered by CTest. Every test gets its own
# configuration folder so that no test touches the user's settings. TIMEOUT
# limits each test of the program (input that could make a loop spin forever).
function(vamber_add_gtest name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  set(_properties)
  if(T_LABELS)
    list(APPEND _properties LABELS "${T_LABELS}")
  endif()
  if(T_TIMEOUT)
    list(APPEND _properties TIMEOUT ${T_TIMEOUT})
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set(_env "VAMBER_CONFIG_DIR=${CMAKE_CURRENT_BINARY_DIR}/${name}.config"
           "QT_QPA_PLATFORM=offscreen" "NO_PROXY=127.0.0.1,localhost" "no_proxy=127.0.0.1,localhost"
           ${T_ENV})
  # The environment goes through `env` as the test launcher: gtest_discover_tests
  # keeps only the first entry of a list passed as the ENVIRONMENT property.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "env;${_env}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${_properties}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()

# vamber_version_note(<target> <a.b.c.d>)
# Writes the file version into the target as an ELF note (name "VYN", type 1,
# four 16-bit numbers in section ".note.vyn"); plat::ReadFileVersion reads it back.
function(vamber_version_note target version)
  string(REPLACE "." ";" _parts "${version}")
  list(LENGTH _parts _n)
  while(_n LESS 4)
    list(APPEND _parts 0)
    math(EXPR _n "${_n} + 1")
  endwhile()
  list(GET _parts 0 _a)
  list(GET _parts 1 _b)
  list(GET _parts 2 _c)
  list(GET _parts 3 _d)
  set(_src "${CMAKE_CURRENT_BINARY_DIR}/${target}_version_note.c")
  file(CONFIGURE OUTPUT "${_src}" CONTENT
"#include <stdint.h>
struct vyn_version_note { uint32_t namesz, descsz, type; char name[4]; uint16_t v[4]; };
__attribute__((section(\".note.vyn\"), used, aligned(4)))
static const struct vyn_version_note vyn_version_note_data = {4, 8, 1, \"VYN\", {${_a}, ${_b}, ${_c}, ${_d}}};
")
  target_sources(${target} PRIVATE "${_src}")
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt, in name order.
function(vamber_add_subfolders)
  file(GLOB _children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(child ${_children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# vamber_lexicon_fixtures(<target> <folder> <source.lex>...)
# Test dictionaries: lexc compiles each <name>.lex into <folder>/<name>/ before
# the tests that depend on <target> build. A <name>.meanings.tsv beside the
# source (Arabic word, TAB, English meaning[, TAB, class character]) gives the
# folder its Arabic-English meaning lists too (tools/meanings/make_meanings.py).
function(vamber_lexicon_fixtures target folder)
  set(_stamps)
  foreach(_source ${ARGN})
    get_filename_component(_name ${_source} NAME_WE)
    get_filename_component(_dir ${_source} DIRECTORY)
    set(_stamp ${folder}/${_name}.stamp)
    set(_meanings)
    set(_meaning_source ${_dir}/${_name}.meanings.tsv)
    if(EXISTS ${_meaning_source})
      find_package(Python3 REQUIRED COMPONENTS Interpreter)
      set(_builder ${PROJECT_SOURCE_DIR}/tools/meanings/make_meanings.py)
      set(_meanings COMMAND ${Python3_EXECUTABLE} ${_builder} --source ${_meaning_source} -o ${folder}/${_name})
      set(_meaning_source ${_meaning_source} ${_builder})
    else()
      set(_meaning_source)
    endif()
    add_custom_command(OUTPUT ${_stamp}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}/${_name}
      COMMAND $<TARGET_FILE:lexc> -o ${folder}/${_name} ${_source}
      ${_meanings}
      COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
      DEPENDS lexc ${_source} ${_meaning_source}
      COMMENT "Compiling test dictionary ${_name}")
    list(APPEND _stamps ${_stamp})
  endforeach()
  add_custom_target(${target} DEPENDS ${_stamps})
endfunction()

# vamber_loads_library(<target> <library target>): the target loads the library
# by name at run time; it is built first and found through the run path, never linked.
function(vamber_loads_library target library)
  add_dependencies(${target} ${library})
  # A program may load several: each one's folder joins the run path.
  get_target_property(_rpath ${target} BUILD_RPATH)
  if(NOT _rpath)
    set(_rpath)
  endif()
  list(APPEND _rpath "$<TARGET_FILE_DIR:${library}>")
  set_target_properties(${target} PROPERTIES
    BUILD_RPATH "${_rpath}"
    INSTALL_RPATH "$ORIGIN/../lib")
  # An old-style run path: the sanitizer runtime intercepts dlopen, and a
  # RUNPATH counts only for the object that calls dlopen, an RPATH for the program too.
  target_link_options(${target} PRIVATE -Wl,--disable-new-dtags)
endfunction()

# vamber_install_program(<target> [LINK <command>])
# Installs a program into <prefix>/bin with the run path of the installed
# libraries, so that it starts from any prefix with no environment set. LINK
# puts a command name beside a program whose file keeps another name, in the
# build tree and in the install.
function(vamber_install_program target)
  cmake_parse_arguments(P "" "LINK" "" ${ARGN})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
  install(TARGETS ${target} RUNTIME DESTINATION bin)
  if(P_LINK)
    get_target_property(_file ${target} OUTPUT_NAME)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E create_symlink ${_file} $<TARGET_FILE_DIR:${target}>/${P_LINK}
      VERBATIM)
    install(CODE "execute_process(COMMAND \${CMAKE_COMMAND} -E create_symlink \"${_file}\"
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${P_LINK}\")")
  endif()
endfunction()
