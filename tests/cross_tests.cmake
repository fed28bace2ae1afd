# One seed, one run on every CPU: with the aarch64 cross build of scripts/cross-aarch64 present,
# headless runs of both builds (the arm one under qemu-user) must print the same report line,
# and both bakes must give the same textures. REARGUARD_AARCH64_MAX_SECONDS cuts the runs short
# where emulation is too slow for whole games.
set(REARGUARD_AARCH64_BUILD ${CMAKE_SOURCE_DIR}/build/aarch64 CACHE PATH
    "The aarch64 cross build to compare with")
set(REARGUARD_AARCH64_MAX_SECONDS "" CACHE STRING "Simulated seconds per compared run; empty: whole runs")
find_program(QEMU_AARCH64 qemu-aarch64)
if(QEMU_AARCH64 AND EXISTS ${REARGUARD_AARCH64_BUILD}/rearguard)
  set(CROSS_TMP ${CMAKE_CURRENT_BINARY_DIR}/tmp/cross)
  foreach(mode normal endless)
    foreach(seed 1 2 3 4)
      add_test(NAME cross.aarch64_run_${mode}_${seed}
               COMMAND ${CMAKE_COMMAND} -DX86_BINARY=$<TARGET_FILE:rearguard>
                       -DARM_BINARY=${REARGUARD_AARCH64_BUILD}/rearguard -DQEMU=${QEMU_AARCH64}
                       -DMODE=${mode} -DSEED=${seed} -DMAX_SECONDS=${REARGUARD_AARCH64_MAX_SECONDS}
                       -DWORK_DIR=${CROSS_TMP}/${mode}_${seed}
                       -P ${CMAKE_CURRENT_LIST_DIR}/cross/same_run.cmake)
      set_tests_properties(cross.aarch64_run_${mode}_${seed} PROPERTIES TIMEOUT 1800 LABELS cross)
    endforeach()
  endforeach()
  add_test(NAME cross.aarch64_bake
           COMMAND ${CMAKE_COMMAND} -DX86_BAKED=${CMAKE_BINARY_DIR}/baked
                   -DARM_BAKED=${REARGUARD_AARCH64_BUILD}/baked
                   -P ${CMAKE_CURRENT_LIST_DIR}/cross/same_bake.cmake)
  set_tests_properties(cross.aarch64_bake PROPERTIES LABELS cross)
endif()
