# Command-line tests of the built game: each runs `rearguard` through tests/app/cli_check.cmake,
# which checks the exact exit code and the output. Every run gets a fresh data folder.
set(CLI_TMP ${CMAKE_CURRENT_BINARY_DIR}/tmp)
set(CLI_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/app/fixtures)

# rearguard_cli_test(NAME EXIT_CODE code [STDOUT regex] [STDERR regex] [ONE_LINE] ARGS ...)
function(rearguard_cli_test name)
  cmake_parse_arguments(T "ONE_LINE" "EXIT_CODE;STDOUT;STDERR" "ARGS" ${ARGN})
  set(checks -DBINARY=$<TARGET_FILE:rearguard> -DEXIT_CODE=${T_EXIT_CODE}
             -DFRESH_DIR=${CLI_TMP}/${name})
  if(DEFINED T_STDOUT)
    list(APPEND checks "-DSTDOUT_MATCH=${T_STDOUT}")
  endif()
  if(DEFINED T_STDERR)
    list(APPEND checks "-DSTDERR_MATCH=${T_STDERR}")
  endif()
  if(T_ONE_LINE)
    list(APPEND checks -DSTDERR_ONE_LINE=ON)
  endif()
  add_test(NAME cli.${name}
           COMMAND ${CMAKE_COMMAND} ${checks} -P ${CMAKE_CURRENT_LIST_DIR}/app/cli_check.cmake
                   -- ${T_ARGS})
endfunction()

# A headless run of each start scene, on the real assets found beside the binary.
foreach(scene home game)
  rearguard_cli_test(headless_${scene} EXIT_CODE 0
    ARGS --headless --scene ${scene} --frames 10 --data-dir ${CLI_TMP}/headless_${scene})
endforeach()

rearguard_cli_test(version EXIT_CODE 0 STDOUT "^rearguard ${PROJECT_VERSION}\n$" ARGS --version)
rearguard_cli_test(help EXIT_CODE 0 STDOUT "--headless" ARGS --help)

# Bad values: one line naming the option and what it accepts, exit code 2.
rearguard_cli_test(frames_not_a_number EXIT_CODE 2 ONE_LINE
  STDERR "^rearguard: --frames: expected a whole number from 0 to 9223372036854775807, got 'abc' \\(see --help\\)\n$"
  ARGS --headless --frames abc)
rearguard_cli_test(seed_too_large EXIT_CODE 2 ONE_LINE
  STDERR "--seed: expected a whole number from 0 to 4294967295, got '4294967296'"
  ARGS --headless --scene game --seed 4294967296)
rearguard_cli_test(unknown_scene EXIT_CODE 2 ONE_LINE STDERR "--scene"
  ARGS --headless --scene nowhere)
rearguard_cli_test(window_malformed EXIT_CODE 2 ONE_LINE STDERR "--window" ARGS --window 540by960)
# Nothing would end it: said at once instead of running forever.
# The build's icon writer, pointed below a file: one line naming the option and the reason.
rearguard_cli_test(write_icons_below_a_file EXIT_CODE 1 ONE_LINE
  STDERR "^rearguard: --write-icons: cannot make .*/cli_tests.cmake/48x48/apps: [A-Za-z ]+\n$"
  ARGS --write-icons ${CMAKE_CURRENT_LIST_FILE})
rearguard_cli_test(headless_home_never_ends EXIT_CODE 2 ONE_LINE
  STDERR "--headless on the home scene never ends" ARGS --headless)

# A broken start scene: one line on stderr naming the file, the node path and the field.
rearguard_cli_test(scene_syntax_error EXIT_CODE 1 ONE_LINE
  STDERR "syntax_error/scenes/home.json: syntax error at line 4"
  ARGS --headless --frames 1 --assets ${CLI_FIXTURES}/syntax_error
       --data-dir ${CLI_TMP}/scene_syntax_error)
rearguard_cli_test(scene_unknown_type EXIT_CODE 1 ONE_LINE
  STDERR "unknown_type/scenes/home.json: node 'Canvas/Panel': field 'type': unknown component type 'NoSuchComponent'"
  ARGS --headless --frames 1 --assets ${CLI_FIXTURES}/unknown_type
       --data-dir ${CLI_TMP}/scene_unknown_type)
rearguard_cli_test(scene_unknown_field EXIT_CODE 1 ONE_LINE
  STDERR "unknown_field/scenes/home.json: node 'Services/AudioManager': field 'musicSorce': unknown field"
  ARGS --headless --frames 1 --assets ${CLI_FIXTURES}/unknown_field
       --data-dir ${CLI_TMP}/scene_unknown_field)
rearguard_cli_test(scene_missing_node EXIT_CODE 1 ONE_LINE
  STDERR "missing_node/scenes/home.json: node 'AudioManager': field 'gunSource': no node at path 'AudioManager/Gun'"
  ARGS --headless --frames 1 --assets ${CLI_FIXTURES}/missing_node
       --data-dir ${CLI_TMP}/scene_missing_node)
# The same in a window, whose start scene loads beside the renderer: the error still ends the run.
rearguard_cli_test(window_scene_syntax_error EXIT_CODE 1
  STDERR "rearguard: [^\n]*syntax_error/scenes/home.json: syntax error at line 4"
  ARGS --frames 1 --assets ${CLI_FIXTURES}/syntax_error
       --data-dir ${CLI_TMP}/window_scene_syntax_error)
# Given up before its first frame, the run unloads the GL driver with a few kilobytes of the
# driver's own strings unfreed (LeakSanitizer finds them in no loaded module): the leak scan is
# left to the runs that get that far.
set_tests_properties(cli.window_scene_syntax_error PROPERTIES ENVIRONMENT
                     "SDL_VIDEODRIVER=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

# Whole autopilot runs of both modes: each ends decided with one report line, and replays
# identically from the same seed (replay_check.cmake runs it twice).
foreach(mode normal endless)
  foreach(seed 1 2 3)
    add_test(NAME cli.autopilot_${mode}_${seed}
             COMMAND ${CMAKE_COMMAND} -DBINARY=$<TARGET_FILE:rearguard>
                     -DWORK_DIR=${CLI_TMP}/autopilot_${mode}_${seed}
                     -P ${CMAKE_CURRENT_LIST_DIR}/app/replay_check.cmake
                     -- --headless --scene game --mode ${mode} --autopilot --seed ${seed})
    set_tests_properties(cli.autopilot_${mode}_${seed} PROPERTIES TIMEOUT 1200)
  endforeach()
endforeach()

rearguard_cli_test(mode_unknown EXIT_CODE 2 ONE_LINE STDERR "--mode" ARGS --headless --mode hard)
rearguard_cli_test(max_seconds_negative EXIT_CODE 2 ONE_LINE
  STDERR "--max-seconds: expected a number from 0 to 1000000000, got '-3'"
  ARGS --headless --max-seconds -3)
rearguard_cli_test(horde_zero EXIT_CODE 2 ONE_LINE
  STDERR "--horde: expected a whole number from 1 to 20000, got '0'" ARGS --horde 0)
# Cut off before the decision, the run reports itself as still running.
rearguard_cli_test(max_seconds_cuts_off EXIT_CODE 0
  STDOUT "^{\"mode\":\"endless\",\"result\":\"running\",\"frames\":120,\"sim_seconds\":2.00,"
  ARGS --headless --scene game --mode endless --autopilot --seed 1 --max-seconds 2
       --data-dir ${CLI_TMP}/max_seconds_cuts_off)
include(${CMAKE_CURRENT_LIST_DIR}/e2e_tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pictures/pictures.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/packaging/packaging_tests.cmake)
