# Plays one headless autopilot run twice, each on a fresh data folder, and checks that it ends
# (exit 0, a decided result), prints one well-formed report line, and replays byte for byte:
#   cmake -DBINARY=<rearguard> -DWORK_DIR=<dir> -P replay_check.cmake -- <args...>
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/args_after_dashes.cmake)

set(report_line "^{\"mode\":\"(normal|endless)\",\"result\":\"(win|lose)\",\"frames\":[0-9]+,\"sim_seconds\":[0-9]+\\.[0-9][0-9],\"distance\":-?[0-9]+\\.[0-9][0-9],\"kills\":[0-9]+,\"soldiers_end\":[0-9]+,\"soldiers_max\":[0-9]+,\"bosses_spawned\":[0-9]+,\"bosses_killed\":[0-9]+,\"items_used\":[0-9]+}\n$")

set(lines)
foreach(run 1 2)
  set(data "${WORK_DIR}/run${run}")
  file(REMOVE_RECURSE "${data}")
  execute_process(COMMAND "${BINARY}" ${args} --data-dir "${data}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "run ${run}: exit code ${code}\n--- stdout:\n${out}\n--- stderr:\n${err}")
  endif()
  if(NOT out MATCHES "${report_line}")
    message(FATAL_ERROR "run ${run}: not one decided report line:\n${out}\n--- stderr:\n${err}")
  endif()
  list(APPEND lines "${out}")
endforeach()

list(GET lines 0 first)
list(GET lines 1 second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "equal seeds gave different runs:\n${first}${second}")
endif()
message(STATUS "${first}")
