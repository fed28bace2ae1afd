# One picture test: renders a frame of the game on SDL's offscreen driver, keeping the
# screenshot and the UI dump of that same run in WORK_DIR, then runs picture-check on them.
#   cmake -DBINARY=<rearguard> -DCHECKER=<picture-check> -DWORK_DIR=<dir> -DNAME=<name>
#         -P picture_run.cmake -- <rearguard args...> --check <picture-check args...>
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../app/args_after_dashes.cmake)

set(run_args)
set(check_args)
set(target run_args)
foreach(arg IN LISTS args)
  if(arg STREQUAL "--check")
    set(target check_args)
  else()
    list(APPEND ${target} "${arg}")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(picture "${WORK_DIR}/${NAME}.png")
set(dump "${WORK_DIR}/${NAME}.ui.json")

set(ENV{SDL_VIDEODRIVER} offscreen)
# The GL driver is unloaded when the window closes; the leak checker then reports the driver's
# own allocations with no frames left to tell them from ours. Memory errors are still caught.
# Set whether or not the caller gave options of its own; a build without sanitizers ignores it.
if("$ENV{ASAN_OPTIONS}" STREQUAL "")
  set(ENV{ASAN_OPTIONS} "detect_leaks=0")
else()
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
endif()
execute_process(COMMAND "${BINARY}" ${run_args} --data-dir "${WORK_DIR}/data"
                        --screenshot "${picture}" --dump-ui "${dump}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "rearguard: exit code ${code}\n--- stdout:\n${out}\n--- stderr:\n${err}")
endif()

execute_process(COMMAND "${CHECKER}" "${picture}" --ui "${dump}" ${check_args}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "picture-check failed (exit code ${code}) on ${picture}")
endif()
