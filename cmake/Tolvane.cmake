# Helpers shared by the top-level build, the tests and the benchmarks.

set(TOLVANE_WARNINGS -Wall -Wextra)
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

# Warnings and the project-wide definitions for a target of our own code.
function(tolvane_own_target target)
  target_compile_options(${target} PRIVATE ${TOLVANE_WARNINGS})
  if(TOLVANE_DEV_TOOLS)
    target_compile_definitions(${target} PUBLIC TOLVANE_DEV_TOOLS=1)
  endif()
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
  else()
    add_library(tolvane_game INTERFACE)
    target_link_libraries(tolvane_game INTERFACE ${engine})
  endif()
endfunction()
