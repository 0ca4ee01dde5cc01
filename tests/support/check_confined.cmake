cmake_minimum_required(VERSION 3.25)
# Fails when a source outside the one place allowed to use a library includes its headers:
#   cmake -DSOURCE_DIR=<top of the sources> -DLIBRARY=curses|libcups -P check_confined.cmake
if(LIBRARY STREQUAL "curses")
  set(owner "the terminal backend")
  # The benchmark's plain-curses reference program exists to be compared with the backend.
  set(allowed
    ui/size_notice.cpp
    ui/terminal_backend.cpp
    ui/terminal_check.cpp
    ui/terminal_keys.cpp
    ui/terminal_paint.cpp
    ui/terminal_session.cpp
    bench/plain_curses_paint.cpp)
  set(include_pattern
    "#[ \t]*include[ \t]*(<(ncursesw/|ncurses/)?(n?curses|term|panel|form|menu|termcap|unctrl)\\.h>|\"(ncursesw/|ncurses/)?n?curses\\.h\")")
elseif(LIBRARY STREQUAL "libcups")
  # Printing goes through the system's print tools: no source may need libcups to build.
  set(owner "nothing: the print spooler is reached through its command-line tools")
  set(allowed "")
  set(include_pattern "#[ \t]*include[ \t]*[<\"]cups/")
else()
  message(FATAL_ERROR "no confinement known for '${LIBRARY}'")
endif()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.cc ${SOURCE_DIR}/*.c)
set(offenders "")
foreach(source IN LISTS sources)
  if(source MATCHES "^(build|\\.git)" OR source IN_LIST allowed)
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} hits REGEX "${include_pattern}")
  if(hits)
    list(APPEND offenders "${source}: ${hits}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " report)
  message(FATAL_ERROR "${LIBRARY} included outside ${owner}:\n  ${report}")
endif()
list(LENGTH sources checked)
message(STATUS "${LIBRARY} confined to ${owner} (${checked} sources checked)")
