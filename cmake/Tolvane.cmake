# Helpers shared by the top-level build, the tests and the benchmarks.

set(TOLVANE_WARNINGS -Wall -Wextra)
if(TOLVANE_WERROR)
  list(APPEND TOLVANE_WARNINGS -Werror)
endif()

# Warnings and the project-wide definitions for a target of our own code.
function(tolvane_own_target target)
  target_compile_options(${target} PRIVATE ${TOLVANE_WARNINGS})
  if(TOLVANE_DEV_TOOLS)
    target_compile_definitions(${target} PUBLIC TOLVANE_DEV_TOOLS=1)
  endif()
endfunction()

# tolvane_add_folder(<folder> <links...>)
# Makes the static library tolvane_<folder> from every source under src/<folder>.
# A folder that does not exist yet is skipped, so the list of subsystems can be
# written once and filled in as the folders arrive. A link that names another
# folder becomes tolvane_<folder>; an imported target (with ::) is passed through.
function(tolvane_add_folder folder)
  set(dir "${PROJECT_SOURCE_DIR}/src/${folder}")
  if(NOT EXISTS "${dir}")
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${dir}/*.h")
  set(links)
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "::")
      list(APPEND links ${dep})
    elseif(TARGET tolvane_${dep})
      list(APPEND links tolvane_${dep})
    endif()
    # A lower folder with no code yet gives its users nothing to link.
  endforeach()
  if(sources)
    add_library(tolvane_${folder} STATIC ${sources} ${headers})
    target_include_directories(tolvane_${folder} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(tolvane_${folder} PUBLIC ${links})
    tolvane_own_target(tolvane_${folder})
  else()
    add_library(tolvane_${folder} INTERFACE)
    target_include_directories(tolvane_${folder} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(tolvane_${folder} INTERFACE ${links})
  endif()
  set_property(GLOBAL APPEND PROPERTY TOLVANE_FOLDERS ${folder})
endfunction()
