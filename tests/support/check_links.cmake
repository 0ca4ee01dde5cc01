cmake_minimum_required(VERSION 3.25)
# The verdict of a link check made when the build was configured (link_closure.cmake):
#   cmake -DTARGET=<target> -DLINKS=<what it links> -DOFFENDERS=<forbidden ones among them> -P
if(NOT OFFENDERS STREQUAL "")
  message(FATAL_ERROR "${TARGET} links ${OFFENDERS} (all it links: ${LINKS})")
endif()
message(STATUS "${TARGET} links none of the forbidden targets (all it links: ${LINKS})")
