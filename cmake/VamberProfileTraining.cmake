# A trained build of the engine (GCC, Release): the engine is first built with
# counters in a build folder of its own, the command-line translator of that
# build runs over the bundled sample texts and the English of the golden
# tables, and the engine of this build is then compiled with what the counters
# saw. The engine spends its time in hundreds of small rules run word after
# word; knowing which branches are taken lets the compiler lay the hot code out
# together and the cold code aside, which the processor's instruction cache and
# branch predictor feel more than any single rule. Functions the texts never
# reach are optimised as usual (-fprofile-partial-training). The benchmark's
# licence texts are not among the texts, so its figures are not a reading of
# its own training.
#
# The counted build is this same tree configured again (VAMBER_PGO_COUNTED):
# the compiler finds a function's counts by the source's path and the object's
# path inside its build folder, which are then the same in both. It is built
# at every build, so a rule changed in a source is counted again before its
# object here is compiled.
option(VAMBER_PGO "Release builds with GCC: train the engine's code layout on the sample texts" ON)

if(VAMBER_PGO_COUNTED)
  target_compile_options(sornvamber_objects PRIVATE -fprofile-generate -fprofile-update=single)
  target_link_options(SornVamber PRIVATE -fprofile-generate)
  return()
endif()

if(NOT VAMBER_PGO OR NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   OR VAMBER_FUZZ OR CMAKE_CROSSCOMPILING OR NOT TARGET sornvamber_objects OR NOT TARGET vamber-translate
   OR NOT TARGET bundled_dictionary)
  return()
endif()

include(ExternalProject)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_counted ${CMAKE_BINARY_DIR}/profile-training)
set(_counted_translator ${_counted}/tools/translate/vamber-translate)
ExternalProject_Add(engine_counted_build
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${_counted}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DVAMBER_PGO=OFF -DVAMBER_PGO_COUNTED=ON
    -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER} -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${_counted} --target vamber-translate
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${_counted_translator} ${_counted}/engine/libSornVamber.so
  INSTALL_COMMAND ""
  TEST_COMMAND ""
  EXCLUDE_FROM_ALL ON)

file(GLOB _training_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/sample/*-en.txt
  ${CMAKE_SOURCE_DIR}/data/lexicon/tests/golden/*.tsv)
set(_stamp ${_counted}/profile.stamp)
add_custom_command(OUTPUT ${_stamp}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/run_profile_training.py
    --program ${_counted_translator} --dictionary ${CMAKE_BINARY_DIR}/data/dictionary
    --counted ${_counted}/engine/CMakeFiles/sornvamber_objects.dir
    --real ${CMAKE_BINARY_DIR}/engine/CMakeFiles/sornvamber_objects.dir
    --work ${_counted} --stamp ${_stamp} ${_training_texts}
  DEPENDS ${_counted_translator} ${_counted}/engine/libSornVamber.so ${_training_texts}
    ${CMAKE_SOURCE_DIR}/cmake/run_profile_training.py ${CMAKE_BINARY_DIR}/data/lexicon/dictionary.stamp
  COMMENT "Training the engine's code layout on the sample texts" VERBATIM)
add_custom_target(engine_profile_training DEPENDS ${_stamp})
add_dependencies(engine_profile_training engine_counted_build bundled_dictionary)

add_dependencies(sornvamber_objects engine_profile_training)
target_compile_options(sornvamber_objects PRIVATE -fprofile-use -fprofile-partial-training -Wno-missing-profile)
