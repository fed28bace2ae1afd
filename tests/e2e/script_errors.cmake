include(${CMAKE_CURRENT_LIST_DIR}/e2e_lib.cmake)

# Each failure is one line on stderr naming the script line; no UI dump is written.
e2e_run(SCRIPT bad_line.jsonl EXIT_CODE 1 STDERR "^rearguard: [^\n]*bad_line.jsonl:2: missing 'y'\n$")
e2e_run(SCRIPT missing_node.jsonl EXIT_CODE 1
        STDERR "^rearguard: [^\n]*missing_node.jsonl:2: no node at path 'Canvas/Home/NoSuchButton' in scene 0\n$")
e2e_run(SCRIPT wait_timeout.jsonl EXIT_CODE 1
        STDERR "^rearguard: [^\n]*wait_timeout.jsonl:1: timed out after 0.5 s waiting for scene 1 \\(scene 0 is loaded\\)\n$")
e2e_run(SCRIPT bad_key.jsonl EXIT_CODE 1
        STDERR "^rearguard: [^\n]*bad_key.jsonl:2: 'key' must be one of A, D, Left, Right; got \"Space\"\n$")
if(NOT E2E_UI STREQUAL "")
  message(FATAL_ERROR "a failed script wrote a UI dump")
endif()
