# Helpers for the end-to-end scenarios: each scenario (tests/e2e/*.cmake) runs `rearguard`
# headless one or more times on one data folder with an input script and --dump-ui, then checks
# what the UI showed. Run as: cmake -DBINARY=<rearguard> -DWORK_DIR=<dir> -DE2E_DIR=<dir>
#                                    -P <scenario>.cmake
cmake_minimum_required(VERSION 3.25)

# e2e_run(SCRIPT <name.jsonl> [DATA <name>] [EXIT_CODE n] [STDERR regex] [ARGS ...]): one
# process on the data folder WORK_DIR/<DATA> (default "data"); the UI dump is kept in E2E_UI for
# e2e_get / e2e_expect.
function(e2e_run)
  cmake_parse_arguments(R "" "SCRIPT;DATA;EXIT_CODE;STDERR" "ARGS" ${ARGN})
  if(NOT DEFINED R_DATA)
    set(R_DATA data)
  endif()
  if(NOT DEFINED R_EXIT_CODE)
    set(R_EXIT_CODE 0)
  endif()
  set(dump "${WORK_DIR}/ui.json")
  file(REMOVE "${dump}")
  execute_process(COMMAND "${BINARY}" --headless --data-dir "${WORK_DIR}/${R_DATA}"
                          --input-script "${E2E_DIR}/${R_SCRIPT}" --dump-ui "${dump}" ${R_ARGS}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(report "${R_SCRIPT}: exit code ${code}\n--- stdout:\n${out}\n--- stderr:\n${err}")
  if(NOT code STREQUAL R_EXIT_CODE)
    message(FATAL_ERROR "expected exit code ${R_EXIT_CODE}\n${report}")
  endif()
  if(DEFINED R_STDERR AND NOT err MATCHES "${R_STDERR}")
    message(FATAL_ERROR "stderr does not match '${R_STDERR}'\n${report}")
  endif()
  if(EXISTS "${dump}")
    file(READ "${dump}" ui)
  else()
    set(ui "")
  endif()
  set(E2E_UI "${ui}" PARENT_SCOPE)
  set(E2E_SCRIPT "${R_SCRIPT}" PARENT_SCOPE)
endfunction()

# e2e_get(<out> <path> <key>): a field of the dumped node at path ("" key for the whole node);
# fails when the node or the field is missing. Top-level fields: path "" and key timeScale.
function(e2e_get out path key)
  if(path STREQUAL "")
    string(JSON value ERROR_VARIABLE error GET "${E2E_UI}" ${key})
  else()
    string(JSON count ERROR_VARIABLE error LENGTH "${E2E_UI}" nodes)
    if(error)
      message(FATAL_ERROR "${E2E_SCRIPT}: no UI dump: ${error}")
    endif()
    math(EXPR last "${count} - 1")
    set(value "")
    set(error "no node '${path}' in the dump")
    foreach(i RANGE ${last})
      string(JSON p GET "${E2E_UI}" nodes ${i} path)
      if(p STREQUAL path)
        string(JSON value ERROR_VARIABLE error GET "${E2E_UI}" nodes ${i} ${key})
        break()
      endif()
    endforeach()
  endif()
  if(error)
    message(FATAL_ERROR "${E2E_SCRIPT}: ${path} ${key}: ${error}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# e2e_expect(<path> <key> <regex>): the field must match the whole regex.
function(e2e_expect path key regex)
  e2e_get(value "${path}" ${key})
  if(NOT value MATCHES "^(${regex})$")
    message(FATAL_ERROR "${E2E_SCRIPT}: ${path} ${key} is '${value}', expected '${regex}'")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
