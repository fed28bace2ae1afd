# One seeded headless autopilot run on each build; the report lines must be byte-identical.
#   cmake -DX86_BINARY=.. -DARM_BINARY=.. -DQEMU=.. -DMODE=normal|endless -DSEED=n
#         [-DMAX_SECONDS=s] -DWORK_DIR=.. -P same_run.cmake
cmake_minimum_required(VERSION 3.25)

set(args --headless --scene game --mode ${MODE} --autopilot --seed ${SEED})
if(MAX_SECONDS)
  list(APPEND args --max-seconds ${MAX_SECONDS})
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
# The arm binary finds its dynamic loader and libraries in Debian's multiarch folders.
execute_process(COMMAND "${X86_BINARY}" ${args} --data-dir ${WORK_DIR}/x86
                RESULT_VARIABLE x86_code OUTPUT_VARIABLE x86_out ERROR_VARIABLE x86_err)
execute_process(COMMAND "${QEMU}" "${ARM_BINARY}" ${args} --data-dir ${WORK_DIR}/arm
                RESULT_VARIABLE arm_code OUTPUT_VARIABLE arm_out ERROR_VARIABLE arm_err)
if(NOT x86_code EQUAL 0 OR NOT arm_code EQUAL 0)
  message(FATAL_ERROR "x86-64 exit ${x86_code}: ${x86_err}\naarch64 exit ${arm_code}: ${arm_err}")
endif()
message("x86-64:  ${x86_out}aarch64: ${arm_out}")
if(NOT x86_out MATCHES "^{\"mode\":\"${MODE}\".*}\n$")
  message(FATAL_ERROR "no report line from the x86-64 run")
endif()
if(NOT x86_out STREQUAL arm_out)
  message(FATAL_ERROR "${MODE} seed ${SEED}: the aarch64 run differs from the x86-64 run")
endif()
