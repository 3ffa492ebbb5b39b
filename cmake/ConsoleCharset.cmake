# The programs print Chinese text, written as UTF-8 in the sources. For each
# target that compiles that text, target_console_text() has the compiler turn
# its narrow string literals into the console's character set (GBK by
# default, or UTF-8 for a UTF-8 terminal). Nothing else is converted: paths
# and the tests' own strings stay as they are. A compiler that cannot do the
# conversion is refused here rather than allowed to build programs that print
# the wrong bytes.
include_guard(GLOBAL)
include(CheckCXXSourceCompiles)

set(CONSOLE_CHARSET "GBK" CACHE STRING "Character set of the text the programs print: GBK or UTF-8")
set_property(CACHE CONSOLE_CHARSET PROPERTY STRINGS GBK UTF-8)

# The character 中 is D6 D0 in GBK and E4 B8 AD in UTF-8.
if(CONSOLE_CHARSET STREQUAL "GBK")
  set(_console_bytes 0xD6 0xD0)
elseif(CONSOLE_CHARSET STREQUAL "UTF-8")
  set(_console_bytes 0xE4 0xB8 0xAD)
else()
  message(FATAL_ERROR "CONSOLE_CHARSET is '${CONSOLE_CHARSET}'; it must be GBK or UTF-8.")
endif()

# The probe compiles only if the literal "中" comes out as exactly those bytes.
list(LENGTH _console_bytes _console_length)
set(_console_probe "constexpr const char* text = \"中\";\nstatic_assert(sizeof(\"中\") == ${_console_length} + 1, \"\");\n")
set(_console_index 0)
foreach(_console_byte IN LISTS _console_bytes)
  string(APPEND _console_probe "static_assert(static_cast<unsigned char>(text[${_console_index}]) == ${_console_byte}, \"\");\n")
  math(EXPR _console_index "${_console_index} + 1")
endforeach()

set(CONSOLE_CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=${CONSOLE_CHARSET})
string(MAKE_C_IDENTIFIER "${CONSOLE_CHARSET}" _console_id)
list(JOIN CONSOLE_CHARSET_FLAGS " " CMAKE_REQUIRED_FLAGS)
check_cxx_source_compiles("${_console_probe}\nint main() { return 0; }" CONSOLE_TEXT_AS_${_console_id})
unset(CMAKE_REQUIRED_FLAGS)

if(NOT CONSOLE_TEXT_AS_${_console_id})
  message(FATAL_ERROR
    "The compiler ${CMAKE_CXX_COMPILER} (${CMAKE_CXX_COMPILER_ID}) cannot turn the "
    "programs' text into ${CONSOLE_CHARSET} bytes with -fexec-charset=${CONSOLE_CHARSET}. "
    "Build with GCC (for example CXX=g++), or configure with -DCONSOLE_CHARSET=UTF-8 "
    "for a copy that prints UTF-8.")
endif()

# Compiles `target`'s narrow string literals into the console's character
# set. __FILE__, which assertion macros print, is made relative to the source
# folder, so that a checkout path the character set cannot hold still builds.
function(target_console_text target)
  target_compile_options(${target} PRIVATE ${CONSOLE_CHARSET_FLAGS}
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
endfunction()
