# The WASI build against the native one (scripts/web builds it and passes its folder as
# REARGUARD_WEB_BUILD): whole seeded autopilot runs of both modes must print the same report line.
find_program(REARGUARD_NODE node REQUIRED)
foreach(mode normal endless)
  foreach(seed 1 2 3)
    add_test(NAME web.wasi_same_run_${mode}_${seed}
             COMMAND ${CMAKE_COMMAND} -DBINARY=$<TARGET_FILE:rearguard> -DNODE=${REARGUARD_NODE}
                     -DRUNNER=${REARGUARD_WEB_BUILD}/run-wasi.mjs
                     -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/tmp/wasi_same_run_${mode}_${seed}
                     -P ${CMAKE_CURRENT_LIST_DIR}/wasi_same_run.cmake
                     -- --headless --scene game --mode ${mode} --autopilot --seed ${seed})
    set_tests_properties(web.wasi_same_run_${mode}_${seed} PROPERTIES TIMEOUT 1200)
  endforeach()
endforeach()

# The page in Debian's chromium emulating a phone (tests/web/browser/phone_test.mjs), when
# scripts/test-web has built the page and installed playwright-core. Labelled browser, so a
# test run can leave it out (ctest -LE browser); its screenshots go to browser-shots/.
set(REARGUARD_BROWSER_MODULES "" CACHE PATH "node_modules holding playwright-core (scripts/test-web)")
if(EXISTS "${REARGUARD_WEB_BUILD}/page/index.html" AND
   IS_DIRECTORY "${REARGUARD_BROWSER_MODULES}/playwright-core")
  add_test(NAME web.browser_phone
           COMMAND ${REARGUARD_NODE} ${CMAKE_CURRENT_LIST_DIR}/browser/phone_test.mjs
                   ${REARGUARD_WEB_BUILD}/page ${CMAKE_BINARY_DIR}/browser-shots
                   ${REARGUARD_BROWSER_MODULES})
  set_tests_properties(web.browser_phone PROPERTIES LABELS browser TIMEOUT 900 RUN_SERIAL TRUE)
endif()
