# Helpers that turn a source folder into a static library and a tests folder into a test program.

set(ZUVO_FOLDER_LIBRARIES "" CACHE INTERNAL "")

function(zuvo_apply_build_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(ZUVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(ZUVO_SANITIZE AND ZUVO_TSAN)
  message(FATAL_ERROR "ZUVO_SANITIZE and ZUVO_TSAN cannot be combined")
endif()
if(ZUVO_SANITIZE)
  # The instrumentation misleads GCC's may-be-used-uninitialized analysis once it optimises (it flags
  # the standard library's own regex code); the release build keeps that warning as an error.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
                      $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZUVO_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Unity builds: a target's sources compile in batches, each batch one translation unit that includes
# its sources one after another, so the headers they share are parsed once per batch instead of once
# per source (most of a source's compile time). A target qualifies once no two of its sources define
# the same file-local name (an anonymous-namespace constant, function or type, a file-scope alias);
# such targets are listed below. The sources of the locations' and mini-games' tests share their
# helpers' short names, so each keeps them in a namespace of the file's own. A file-scope `using
# namespace` reaches the later sources of its batch, where it can make a name ambiguous once the
# batches fall differently: new code qualifies names or keeps the directive inside its functions.
# The batches stay small: a build error then names a batch of a few files, and a target still splits
# into enough translation units to keep both cores of a small CI machine busy to the end.
# -DZUVO_UNITY=OFF compiles every source alone, which shows a source that leans on an include of its
# batch neighbour.
option(ZUVO_UNITY "Compile the folder libraries and test programs in batches of sources (unity build)" OFF)
set(ZUVO_UNITY_LIBRARY_BATCH 8 CACHE STRING "Sources per translation unit of a folder library in a unity build")
set(ZUVO_UNITY_TEST_BATCH 5 CACHE STRING "Sources per translation unit of a test program in a unity build")
set(ZUVO_UNITY_TARGETS
  zuvo_platform zuvo_app zuvo_particlekit zuvo_render zuvo_gfx zuvo_resources zuvo_audio zuvo_objects zuvo_scene zuvo_hud
  zuvo_locations make_sample_data zuvo_minigames zuvo_menus zuvo_hiddenobject
  zuvo_test_support
  test_platform test_platform_display test_app test_app_display test_particlekit test_render
  test_gfx test_gfx_display test_resources test_audio test_objects test_objects_display
  test_scene test_scene_display test_hud test_hud_display test_hiddenobject test_menus test_locations
  test_minigames
  CACHE INTERNAL "Targets whose sources compile together without clashing names")

# zuvo_unity(<target> <batch size> <sources>...): a listed target compiles the given sources (of the
# source tree; a generated source stays alone) in batches, in their order. CMake's own unity build
# includes each source by its absolute path, which reaches the objects through __FILE__ (every
# GoogleTest check) and the compiler cache's hash, so a clone in another folder would miss the cache.
# These batches name their sources relative to the source tree, found through its include folder,
# and ccache rewrites that folder relative to the build: every clone compiles the same text.
function(zuvo_unity target batch)
  if(NOT (ZUVO_UNITY AND target IN_LIST ZUVO_UNITY_TARGETS))
    return()
  endif()
  set(folder ${CMAKE_BINARY_DIR}/unity/${target})
  set(batches "")
  set(content "")
  set(count 0)
  set(sources ${ARGN})
  list(LENGTH sources left)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR left "${left} - 1")
    if(count EQUAL batch OR left EQUAL 0)
      list(LENGTH batches index)
      set(file ${folder}/batch${index}.cpp)
      # Written only when it changes, so that a reconfigure recompiles nothing.
      file(CONFIGURE OUTPUT ${file} CONTENT "// The sources of one batch of ${target} (cmake/FolderTargets.cmake).\n${content}" @ONLY)
      list(APPEND batches ${file})
      set(content "")
      set(count 0)
    endif()
  endforeach()
  # The sources stay in the target, for the editors, but compile only through their batch.
  set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batches})
  # GCC takes the sources a batch includes for headers, and warns of a type that uses an anonymous
  # namespace in a header (-Wsubobject-linkage): a test fixture of a batch source, say. The warning
  # is about headers, and the build without batches still gives it for them.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# Precompiled headers pay with clang, which reads its precompiled file lazily: a sanitizer object
# compiled in half the time. GCC reads its whole (much larger) file into every compile and gained
# little, so GCC builds go without.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(precompiled_default ON)
else()
  set(precompiled_default OFF)
endif()
option(ZUVO_PRECOMPILED_HEADERS "Precompile the standard library's headers (and GoogleTest's for tests) per target"
       ${precompiled_default})
set(ZUVO_PRECOMPILED_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <deque> <functional> <list> <map>
    <memory> <optional> <set> <string> <string_view> <unordered_map> <utility> <vector>)
if(ZUVO_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Without the header's time stamp in it, the compiler cache can reuse a precompiled file in a clone
  # whose files are newer.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# zuvo_precompile(<target> [TESTS]): the target's sources start from the precompiled headers.
function(zuvo_precompile target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  if(NOT ZUVO_PRECOMPILED_HEADERS)
    return()
  endif()
  set(headers ${ZUVO_PRECOMPILED_STANDARD_HEADERS})
  if(ARG_TESTS)
    list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# zuvo_folder_library(<folder> [DEPS <targets>...]): every .cpp below <folder> except the programs'
# entry points (the game's) and the message-box program's sources, which build the program and a
# library of their own (CMakeLists.txt).
function(zuvo_folder_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(app/EntryPoint|platform/MessageBox(Program[A-Za-z]*|Lines|Shortening))\\.cpp$")
  if(NOT sources)
    return()
  endif()
  set(target zuvo_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  zuvo_apply_build_flags(${target})
  zuvo_precompile(${target})
  zuvo_unity(${target} ${ZUVO_UNITY_LIBRARY_BATCH} ${sources})
  set(ZUVO_FOLDER_LIBRARIES ${ZUVO_FOLDER_LIBRARIES} ${target} CACHE INTERNAL "")
endfunction()

# The folders call each other both ways (the application builds scenes, scenes reach the
# application), so every consumer links all of them as one rescanned group.
function(zuvo_link_group name)
  add_library(${name} INTERFACE)
  string(JOIN "," members ${ZUVO_FOLDER_LIBRARIES})
  target_link_libraries(${name} INTERFACE "$<LINK_GROUP:RESCAN,${members}>")
  foreach(lib ${ZUVO_FOLDER_LIBRARIES})
    get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
    if(deps)
      target_link_libraries(${name} INTERFACE ${deps})
    endif()
  endforeach()
endfunction()

# zuvo_folder_tests(<folder>): tests/<folder>/*.cpp become one program whose tests carry the label
# <folder>. Tests under tests/<folder>/display/ use the shared X display (focus, input, clipboard)
# and go into a second program whose tests never run at the same time as each other.
function(zuvo_folder_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  set(display_sources ${sources})
  list(FILTER sources EXCLUDE REGEX "/tests/${folder}/display/")
  list(FILTER display_sources INCLUDE REGEX "/tests/${folder}/display/")
  zuvo_test_program(test_${folder} ${folder} "" ${sources})
  zuvo_test_program(test_${folder}_display ${folder} display ${display_sources})
endfunction()

function(zuvo_test_program target label lock)
  set(sources ${ARGN})
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE zuvo_test_support zuvo_all zuvo_test_main)
  # The folder's name only: paths of the checkout reach the tests at run time (tests/support/TestPaths.h).
  target_compile_definitions(${target} PRIVATE ZUVO_TEST_LABEL="${label}")
  zuvo_apply_build_flags(${target})
  zuvo_precompile(${target} TESTS)
  # A test's own code is set-up and checks; the time goes into the code under test, which keeps the
  # build's optimisation. Unoptimised, a sanitizer build compiles a test source in half the time.
  if(ZUVO_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  zuvo_unity(${target} ${ZUVO_UNITY_TEST_BATCH} ${sources})
  set(properties LABELS ${label})
  if(lock)
    list(APPEND properties RESOURCE_LOCK ${lock})
  endif()
  if(ZUVO_TEST_FILES_PER_SHARD GREATER 0 AND NOT lock)
    zuvo_add_test_shards(${target} "${properties}" ${sources})
  else()
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ${properties}
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# A test program as a few processes instead of one per test: starting a sanitizer-instrumented
# program costs more than most of its tests, which the whole-suite runs of CI pay 1,600 times.
# Programs that share the display keep a process per test: their few tests are long and run one
# at a time anyway.
function(zuvo_add_test_shards target properties)
  set(sources ${ARGN})
  list(LENGTH sources count)
  math(EXPR shards "(${count} + ${ZUVO_TEST_FILES_PER_SHARD} - 1) / ${ZUVO_TEST_FILES_PER_SHARD}")
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    set(name ${target}.shard${index})
    add_test(NAME ${name} COMMAND ${target})
    set_tests_properties(${name} PROPERTIES ${properties}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};GTEST_BRIEF=1")
  endforeach()
endfunction()
