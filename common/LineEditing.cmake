# Line editing for the labs on a terminal, with libedit (BSD licence;
# Debian's libedit-dev). Where it is found, target_line_editing() links a
# program with it, statically together with its terminal library like
# everything else when the programs are linked statically, and defines
# LINE_EDITING for common/line_reader.h. Windows has none: its console edits
# lines itself. Without libedit the labs still build and read plain lines.
include_guard(GLOBAL)

set(LINE_EDITING_LIBRARIES "" CACHE INTERNAL "")
if(NOT WIN32 AND NOT EMSCRIPTEN)
  find_path(LIBEDIT_INCLUDE_DIR histedit.h)
  if(STATIC_PROGRAMS)
    # libedit.a needs the terminal library and libbsd (with libmd) spelled out.
    set(_line_editing_parts edit tinfo bsd md)
    set(_line_editing_suffix ${CMAKE_STATIC_LIBRARY_SUFFIX})
  else()
    set(_line_editing_parts edit)
    set(_line_editing_suffix ${CMAKE_SHARED_LIBRARY_SUFFIX})
  endif()
  set(_line_editing_found ${LIBEDIT_INCLUDE_DIR})
  set(_line_editing_libraries "")
  foreach(_part IN LISTS _line_editing_parts)
    find_library(LINE_EDITING_${_part}${_line_editing_suffix}
      NAMES ${CMAKE_STATIC_LIBRARY_PREFIX}${_part}${_line_editing_suffix})
    if(NOT LINE_EDITING_${_part}${_line_editing_suffix})
      set(_line_editing_found "")
    endif()
    list(APPEND _line_editing_libraries ${LINE_EDITING_${_part}${_line_editing_suffix}})
  endforeach()
  if(_line_editing_found)
    # Cached, so that every folder that includes this file sees it.
    set(LINE_EDITING_LIBRARIES ${_line_editing_libraries} CACHE INTERNAL "")
  else()
    message(WARNING "libedit was not found, so the labs read lines without editing on a "
      "terminal. On Debian: apt-get install libedit-dev")
  endif()
endif()

# Reads `target`'s lines with libedit on a terminal, when libedit was found.
function(target_line_editing target)
  if(LINE_EDITING_LIBRARIES)
    target_compile_definitions(${target} PRIVATE LINE_EDITING)
    target_include_directories(${target} PRIVATE ${LIBEDIT_INCLUDE_DIR})
    target_link_libraries(${target} PRIVATE ${LINE_EDITING_LIBRARIES})
  endif()
endfunction()
