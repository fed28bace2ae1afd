# libFuzzer targets (a REARGUARD_FUZZ build, clang only). Each ctest entry fuzzes for a bounded
# time from a fixed seed, starting from the real scene files and input scripts; what it learns
# goes to a corpus in the build tree, so a later run starts further on.
set(REARGUARD_FUZZ_SECONDS 30 CACHE STRING "How long each fuzz test runs")

function(rearguard_fuzz_target name link seeds)
  add_executable(${name} tests/fuzz/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${link})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  list(JOIN seeds "," seed_list)
  add_test(NAME ${name}
           COMMAND ${name} -max_total_time=${REARGUARD_FUZZ_SECONDS} -seed=1 -create_missing_dirs=1
                   -dict=${CMAKE_SOURCE_DIR}/tests/fuzz/json.dict -seed_inputs=${seed_list}
                   ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()

file(GLOB scene_seeds ${CMAKE_SOURCE_DIR}/assets/scenes/*.json)
file(GLOB script_seeds ${CMAKE_SOURCE_DIR}/tests/e2e/*.jsonl)
rearguard_fuzz_target(scene_loader_fuzz kv_game "${scene_seeds}")
rearguard_fuzz_target(input_script_fuzz kv_app "${script_seeds}")
