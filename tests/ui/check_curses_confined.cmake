cmake_minimum_required(VERSION 3.25)
# Fails when a source outside the terminal backend's parts includes a curses header.
# The benchmark's plain-curses reference program is the one other exception:
# it exists to be compared with the backend.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.cc ${SOURCE_DIR}/*.c)
set(allowed
  ui/size_notice.cpp
  ui/terminal_backend.cpp
  ui/terminal_check.cpp
  ui/terminal_keys.cpp
  ui/terminal_paint.cpp
  ui/terminal_session.cpp
  bench/plain_curses_paint.cpp)
set(curses_include
  "#[ \t]*include[ \t]*(<(ncursesw/|ncurses/)?(n?curses|term|panel|form|menu|termcap|unctrl)\\.h>|\"(ncursesw/|ncurses/)?n?curses\\.h\")")
set(offenders "")
foreach(source IN LISTS sources)
  if(source MATCHES "^(build|\\.git)" OR source IN_LIST allowed)
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} hits REGEX "${curses_include}")
  if(hits)
    list(APPEND offenders "${source}: ${hits}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " report)
  message(FATAL_ERROR "curses included outside the terminal backend:\n  ${report}")
endif()
list(LENGTH sources checked)
message(STATUS "curses confined to the terminal backend (${checked} sources checked)")
