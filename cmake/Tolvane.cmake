# Helpers shared by the top-level build, the tests and the benchmarks.

set(TOLVANE_WARNINGS -Wall -Wextra)
# clang also warns on destroying any record of a polymorphic class whose
# destructor is not virtual, even as its own type: the records' root keeps
# its destructor protected and non-virtual, so a record is only ever destroyed
# as what it is (deleting through the root does not compile), and GCC's
# -Wdelete-non-virtual-dtor still flags a delete through an abstract base.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND TOLVANE_WARNINGS -Wno-delete-non-abstract-non-virtual-dtor)
endif()
if(TOLVANE_WERROR)
  list(APPEND TOLVANE_WARNINGS -Werror)
endif()

# The sanitizer build links every test binary against the whole game; as
# shared objects the libraries exist once per build instead of once per binary.
if(TOLVANE_SHARED_LIBS)
  set(TOLVANE_LIBRARY_KIND SHARED)
else()
  set(TOLVANE_LIBRARY_KIND STATIC)
endif()

# The standard headers most files include, and the platform layer's value
# types and scene object, precompiled once per target (TOLVANE_PCH): the
# presets that compile in batches parse them once per target instead of once
# per batch. The default-options build has no precompiled header, so that it
# still proves every file's own includes (scripts/check-compile-alone.sh).
set(TOLVANE_PCH_HEADERS
  <algorithm> <array> <cmath> <cstddef> <cstdint> <cstring> <deque> <functional> <limits> <map>
  <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility>
  <vector>
  "${PROJECT_SOURCE_DIR}/src/platform/Color.h" "${PROJECT_SOURCE_DIR}/src/platform/GameObject.h"
  "${PROJECT_SOURCE_DIR}/src/platform/Mathf.h" "${PROJECT_SOURCE_DIR}/src/platform/Quaternion.h"
  "${PROJECT_SOURCE_DIR}/src/platform/Vector2.h" "${PROJECT_SOURCE_DIR}/src/platform/Vector3.h"
  "${PROJECT_SOURCE_DIR}/src/platform/Vector4.h")
# A target of fewer compile steps (batches where its files are batched)
# compiles them faster than it would compile the header first.
set(TOLVANE_PCH_MIN_STEPS 3)

# Warnings and the project-wide definitions for a target of our own code.
function(tolvane_own_target target)
  target_compile_options(${target} PRIVATE ${TOLVANE_WARNINGS})
  if(TOLVANE_DEV_TOOLS)
    target_compile_definitions(${target} PUBLIC TOLVANE_DEV_TOOLS=1)
  endif()
  if(TOLVANE_PCH)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    get_target_property(kind ${target} TYPE)
    set(batch 1)
    if((kind STREQUAL "EXECUTABLE" AND TOLVANE_UNITY_TESTS) OR (NOT kind STREQUAL "EXECUTABLE" AND TOLVANE_UNITY_LIBS))
      set(batch 16)
    endif()
    math(EXPR steps "(${count} + ${batch} - 1) / ${batch}")
    if(steps GREATER_EQUAL TOLVANE_PCH_MIN_STEPS)
      target_precompile_headers(${target} PRIVATE ${TOLVANE_PCH_HEADERS})
    endif()
  endif()
endfunction()

# tolvane_unity_library(<target>)
# A library's sources compile in batches of up to sixteen files of one folder
# (one compiler run parses the shared headers and instantiates the shared
# templates once per batch). scripts/unity-groups.py puts together only files
# whose file-local names (anonymous namespaces, statics, namespace-scope
# constants and types) do not meet, and leaves alone a file with a
# using-directive or a macro of its own; it runs again whenever a source
# changes, so a new helper never lands in a batch beside one of its name.
# Sources that must not see the others at all compile alone:
#  - the table registry takes each table's factory by address on classes it
#    only declares; beside a table's source, whose factory template it would
#    see, it would instantiate that on the incomplete classes.
set(TOLVANE_UNITY_ALONE "${PROJECT_SOURCE_DIR}/src/tables/AllTableDefines.cpp")
function(tolvane_unity_library target)
  if(TOLVANE_UNITY_LIBS)
    tolvane_unity_groups(${target})
  endif()
endfunction()

# tolvane_unity_groups(<target>)
# Gives the target's sources the batches of scripts/unity-groups.py (above);
# the test binaries' are made the same way (TOLVANE_UNITY_TESTS).
function(tolvane_unity_groups target)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set(alone)
  foreach(source IN LISTS TOLVANE_UNITY_ALONE)
    list(APPEND alone --alone "${source}")
  endforeach()
  set(groups "${CMAKE_BINARY_DIR}/unity-groups/${target}.cmake")
  execute_process(
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/scripts/unity-groups.py"
            --batch 16 --prefix ${target} --out "${groups}" ${alone} ${sources}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "unity-groups.py could not batch the sources of ${target}")
  endif()
  include("${groups}")
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
endfunction()

# tolvane_add_folder(<folder> <links...>)
# Makes the library tolvane_<folder> from every source under src/<folder>
# and links it to the given targets. A folder with no sources yet is an
# interface library that passes its links on, so the list of subsystems can be
# written once and filled in as the folders arrive. Records the folder and its
# test target's library (tests/ makes one binary per folder).
function(tolvane_add_folder folder)
  set(dir "${PROJECT_SOURCE_DIR}/src/${folder}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${dir}/*.h")
  if(sources)
    add_library(tolvane_${folder} ${TOLVANE_LIBRARY_KIND} ${sources} ${headers})
    target_include_directories(tolvane_${folder} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(tolvane_${folder} PUBLIC ${ARGN})
    tolvane_own_target(tolvane_${folder})
    tolvane_unity_library(tolvane_${folder})
  else()
    add_library(tolvane_${folder} INTERFACE)
    target_include_directories(tolvane_${folder} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(tolvane_${folder} INTERFACE ${ARGN})
  endif()
  set_property(GLOBAL APPEND PROPERTY TOLVANE_FOLDERS ${folder})
  set_property(GLOBAL PROPERTY TOLVANE_TEST_LIB_${folder} tolvane_${folder})
endfunction()

# tolvane_engine_tier(<folders...>)
# The engine folders in layer order: each library links the one before it.
function(tolvane_engine_tier)
  set(below)
  foreach(folder IN LISTS ARGN)
    tolvane_add_folder(${folder} ${below})
    set(below tolvane_${folder})
  endforeach()
  set_property(GLOBAL PROPERTY TOLVANE_ENGINE_TOP ${below})
endfunction()

# tolvane_game_tier(<folders...>)
# One library tolvane_game from every source of the game folders, over
# the whole engine tier. Each folder still gets its own test binary.
function(tolvane_game_tier)
  get_property(engine GLOBAL PROPERTY TOLVANE_ENGINE_TOP)
  set(sources)
  set(headers)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE s CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
    file(GLOB_RECURSE h CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.h")
    list(APPEND sources ${s})
    list(APPEND headers ${h})
    set_property(GLOBAL APPEND PROPERTY TOLVANE_FOLDERS ${folder})
    set_property(GLOBAL PROPERTY TOLVANE_TEST_LIB_${folder} tolvane_game)
  endforeach()
  if(sources)
    add_library(tolvane_game ${TOLVANE_LIBRARY_KIND} ${sources} ${headers})
    target_include_directories(tolvane_game PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(tolvane_game PUBLIC ${engine})
    tolvane_own_target(tolvane_game)
    tolvane_unity_library(tolvane_game)
  else()
    add_library(tolvane_game INTERFACE)
    target_link_libraries(tolvane_game INTERFACE ${engine})
  endif()
endfunction()
