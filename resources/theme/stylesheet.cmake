# Makes the style sheet of one theme from the shared template and the theme's
# colour set; run at build time:
#   cmake -Dtheme=dark -Dtemplate=style.css.in -Dcolors=dark/colors.cmake
#         -Doutput=<file> -P stylesheet.cmake
# In the template, @name@ is a colour of the set (and @theme@ the theme's
# name); lines between /*{dark*/ and /*dark}*/ (or the same for light) belong
# to that theme only.
cmake_minimum_required(VERSION 3.25)

foreach(_argument theme template colors output)
  if(NOT DEFINED ${_argument})
    message(FATAL_ERROR "stylesheet.cmake: -D${_argument}=... is missing")
  endif()
endforeach()

include(${colors})
file(READ ${template} _text)

foreach(_name dark light)
  set(_open "/*{${_name}*/\n")
  set(_close "/*${_name}}*/\n")
  string(LENGTH "${_open}" _open_length)
  string(LENGTH "${_close}" _close_length)
  set(_done "")
  while(TRUE)
    string(FIND "${_text}" "${_open}" _start)
    if(_start EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${_text}" 0 ${_start} _before)
    math(EXPR _inner_start "${_start} + ${_open_length}")
    string(SUBSTRING "${_text}" ${_inner_start} -1 _rest)
    string(FIND "${_rest}" "${_close}" _end)
    if(_end EQUAL -1)
      message(FATAL_ERROR "${template}: ${_open} without ${_close}")
    endif()
    string(SUBSTRING "${_rest}" 0 ${_end} _inner)
    math(EXPR _after_start "${_end} + ${_close_length}")
    string(SUBSTRING "${_rest}" ${_after_start} -1 _after)
    if(_name STREQUAL theme)
      string(APPEND _done "${_before}${_inner}")
    else()
      string(APPEND _done "${_before}")
    endif()
    set(_text "${_after}")
  endwhile()
  set(_text "${_done}${_text}")
endforeach()

# Every name left must be a colour of the set. (Names of this script's own
# variables start with "_", so that no colour can meet them.)
string(REGEX MATCHALL "@[A-Za-z_][A-Za-z0-9_]*@" _used "${_text}")
list(REMOVE_DUPLICATES _used)
foreach(_placeholder IN LISTS _used)
  string(REPLACE "@" "" _name "${_placeholder}")
  if(NOT DEFINED ${_name})
    message(FATAL_ERROR "${colors}: no colour named ${_name}")
  endif()
endforeach()

# Written only when it changed, so that the resources are not rebuilt for nothing.
file(CONFIGURE OUTPUT ${output} CONTENT "${_text}" @ONLY)
