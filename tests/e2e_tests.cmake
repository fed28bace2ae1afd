# End-to-end tests: scripted taps through the real scenes, checked on the UI dump
# (tests/e2e/e2e_lib.cmake). Each scenario gets its own work folder.
file(GLOB E2E_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/e2e/*.cmake)
list(REMOVE_ITEM E2E_SCENARIOS ${CMAKE_CURRENT_LIST_DIR}/e2e/e2e_lib.cmake)
foreach(scenario ${E2E_SCENARIOS})
  get_filename_component(name ${scenario} NAME_WE)
  add_test(NAME e2e.${name}
           COMMAND ${CMAKE_COMMAND} -DBINARY=$<TARGET_FILE:rearguard>
                   -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/tmp/e2e_${name}
                   -DE2E_DIR=${CMAKE_CURRENT_LIST_DIR}/e2e -P ${scenario})
  set_tests_properties(e2e.${name} PROPERTIES TIMEOUT 1200)
endforeach()
