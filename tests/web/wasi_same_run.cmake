# Plays the same headless runs natively and under node (the WASI build) and checks that each
# prints the same report line, byte for byte:
#   cmake -DBINARY=<rearguard> -DNODE=<node> -DRUNNER=<run-wasi.mjs> -DWORK_DIR=<dir>
#         -P wasi_same_run.cmake -- <args...>
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../app/args_after_dashes.cmake)

set(outputs)
foreach(side native wasi)
  set(data "${WORK_DIR}/${side}")
  file(REMOVE_RECURSE "${data}")
  if(side STREQUAL "native")
    set(command "${BINARY}")
  else()
    set(command "${NODE}" "${RUNNER}")
  endif()
  execute_process(COMMAND ${command} ${args} --data-dir "${data}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "${side}: exit code ${code}\n--- stdout:\n${out}\n--- stderr:\n${err}")
  endif()
  if(NOT out MATCHES "^{\"mode\":[^\n]*}\n$")
    message(FATAL_ERROR "${side}: not one report line:\n${out}\n--- stderr:\n${err}")
  endif()
  list(APPEND outputs "${out}")
endforeach()

list(GET outputs 0 native)
list(GET outputs 1 wasi)
if(NOT native STREQUAL wasi)
  message(FATAL_ERROR "the WASI build played another run:\nnative: ${native}wasi:   ${wasi}")
endif()
message(STATUS "${native}")
