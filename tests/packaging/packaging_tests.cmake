# Packaging: the launcher files validate, an install into a fresh prefix runs from there, and
# every option of --help is documented in the man page and the README.
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  add_test(NAME packaging.metainfo_valid
           COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                   ${CMAKE_SOURCE_DIR}/data/rearguard.metainfo.xml)
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME packaging.desktop_entry_valid
           COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/data/rearguard.desktop)
  # desktop-file-validate passes warnings with exit code 0; none are wanted.
  set_tests_properties(packaging.desktop_entry_valid PROPERTIES FAIL_REGULAR_EXPRESSION "[a-z]")
endif()
add_test(NAME packaging.install_runs
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DWORK_DIR=${CMAKE_BINARY_DIR}/tmp/install_runs
                 -DDATADIR=${CMAKE_INSTALL_DATADIR} -DBINDIR=${CMAKE_INSTALL_BINDIR}
                 -DMANDIR=${CMAKE_INSTALL_MANDIR}
                 -P ${CMAKE_CURRENT_LIST_DIR}/install_check.cmake)
set_tests_properties(packaging.install_runs PROPERTIES TIMEOUT 600)
add_test(NAME packaging.options_documented
         COMMAND ${CMAKE_COMMAND} -DBINARY=$<TARGET_FILE:rearguard>
                 -DDOCS=${CMAKE_SOURCE_DIR}/data/rearguard.6;${CMAKE_SOURCE_DIR}/README.md
                 -P ${CMAKE_CURRENT_LIST_DIR}/options_documented.cmake)
