# Every option that `rearguard --help` lists appears in each of DOCS (the man page and the
# README), so the documentation cannot fall behind the command line.
#   cmake -DBINARY=<rearguard> -DDOCS=<file;file> -P options_documented.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${BINARY}" --help RESULT_VARIABLE code OUTPUT_VARIABLE help)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "rearguard --help failed (${code})")
endif()
string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
list(REMOVE_DUPLICATES options)
foreach(doc IN LISTS DOCS)
  file(READ "${doc}" text)
  string(REPLACE "\\-" "-" text "${text}")  # roff writes a plain hyphen as \-
  foreach(option IN LISTS options)
    string(FIND "${text}" "${option}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${doc} does not mention ${option}")
    endif()
  endforeach()
endforeach()
