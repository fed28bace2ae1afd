# Runs the built game with the arguments after "--" and checks how it ends:
#   cmake -DBINARY=<rearguard> -DEXIT_CODE=<n> [-DSTDOUT_MATCH=<regex>] [-DSTDERR_MATCH=<regex>]
#         [-DSTDERR_ONE_LINE=ON] [-DFRESH_DIR=<dir>] -P cli_check.cmake -- <args...>
# ctest alone cannot check an exact exit code together with the output, hence this script.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/args_after_dashes.cmake)

if(FRESH_DIR)
  file(REMOVE_RECURSE "${FRESH_DIR}")
endif()

execute_process(COMMAND "${BINARY}" ${args}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "exit code: ${code}\n--- stdout:\n${out}\n--- stderr:\n${err}")

if(NOT code STREQUAL EXIT_CODE)
  message(FATAL_ERROR "expected exit code ${EXIT_CODE}\n${report}")
endif()
if(DEFINED STDOUT_MATCH AND NOT out MATCHES "${STDOUT_MATCH}")
  message(FATAL_ERROR "stdout does not match '${STDOUT_MATCH}'\n${report}")
endif()
if(DEFINED STDERR_MATCH AND NOT err MATCHES "${STDERR_MATCH}")
  message(FATAL_ERROR "stderr does not match '${STDERR_MATCH}'\n${report}")
endif()
if(STDERR_ONE_LINE AND NOT err MATCHES "^[^\n]+\n$")
  message(FATAL_ERROR "stderr should be exactly one line\n${report}")
endif()
