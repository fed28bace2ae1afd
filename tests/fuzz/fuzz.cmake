# libFuzzer targets (a REARGUARD_FUZZ build, clang only). Each ctest entry fuzzes for a bounded
# time from a fixed seed, starting from the real scene files and input scripts; what it learns
# goes to a corpus in the build tree, so a later run starts further on.
set(REARGUARD_FUZZ_SECONDS 30 CACHE STRING "How long each fuzz test runs")

# rearguard_fuzz_target(name "<libraries>" "<seed files>" [extra sources...]); seeds made at
# configure time may also wait in build/fuzz-seeds/<name>/.
function(rearguard_fuzz_target name link seeds)
  add_executable(${name} tests/fuzz/${name}.cpp ${ARGN})
  # libFuzzer's own runtime is built against libstdc++, so a -stdlib=libc++ build links it too
  # (named by file: clang turns a plain -lstdc++ into the chosen standard library).
  target_link_libraries(${name} PRIVATE ${link} -l:libstdc++.so.6)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  list(JOIN seeds "," seed_list)
  add_test(NAME ${name}
           COMMAND ${name} -max_total_time=${REARGUARD_FUZZ_SECONDS} -seed=1 -create_missing_dirs=1
                   -dict=${CMAKE_SOURCE_DIR}/tests/fuzz/json.dict -seed_inputs=${seed_list}
                   ${CMAKE_BINARY_DIR}/fuzz-corpus/${name} ${CMAKE_BINARY_DIR}/fuzz-seeds/${name})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()

file(GLOB scene_seeds ${CMAKE_SOURCE_DIR}/assets/scenes/*.json)
# A whole scene takes milliseconds to load; each top-level node of it as a scene of its own is
# a smaller seed that the fuzzer gets through far more often.
set(part_dir ${CMAKE_BINARY_DIR}/fuzz-seeds/scene_loader_fuzz)
file(MAKE_DIRECTORY ${part_dir} ${CMAKE_BINARY_DIR}/fuzz-seeds/input_script_fuzz)
foreach(scene ${scene_seeds})
  file(READ ${scene} text)
  get_filename_component(stem ${scene} NAME_WE)
  string(JSON count LENGTH "${text}" nodes)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON node GET "${text}" nodes ${i})
    file(WRITE ${part_dir}/${stem}_${i}.json "{\"nodes\": [${node}]}\n")
  endforeach()
endforeach()
file(GLOB script_seeds ${CMAKE_SOURCE_DIR}/tests/e2e/*.jsonl)
# The game's components, registered by the app, are what the real scene files hold.
rearguard_fuzz_target(scene_loader_fuzz kv_game "${scene_seeds}" src/app/game_types.cpp)
# The parser, the key controls its events drive, and the engine layer: the rest of the app is not
# under test here.
rearguard_fuzz_target(input_script_fuzz kv_platform "${script_seeds}" src/app/input_script.cpp
                      src/app/desktop_controls.cpp src/app/steer_row.cpp)
