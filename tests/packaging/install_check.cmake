# Installs the build tree into a fresh prefix, checks the installed layout and plays a few
# headless frames of the game scene from there, where only the installed data can be found.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<dir> -DDATADIR=share -DBINDIR=bin -DMANDIR=share/man
#         -P install_check.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "cmake --install failed (${code})\n${out}${err}")
endif()

set(expected
    ${BINDIR}/rearguard
    ${DATADIR}/rearguard/scenes/home.json
    ${DATADIR}/rearguard/scenes/game.json
    ${DATADIR}/rearguard/baked/manifest.txt
    ${DATADIR}/rearguard/fonts/DejaVuSans.ttf
    ${DATADIR}/applications/rearguard.desktop
    ${DATADIR}/metainfo/net.ostrel.rearguard.metainfo.xml
    ${MANDIR}/man6/rearguard.6)
foreach(size 48 64 128 256 512)
  list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/rearguard.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# Each icon is a PNG of its own size: the IHDR width sits at bytes 16..19, big-endian.
foreach(size 48 64 128 256 512)
  file(READ "${prefix}/${DATADIR}/icons/hicolor/${size}x${size}/apps/rearguard.png" header
       OFFSET 16 LIMIT 4 HEX)
  math(EXPR width "0x${header}")
  if(NOT width EQUAL size)
    message(FATAL_ERROR "the ${size}x${size} icon is ${width} pixels wide")
  endif()
endforeach()

execute_process(COMMAND "${prefix}/${BINDIR}/rearguard" --headless --scene game --frames 30
                        --data-dir "${WORK_DIR}/data"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "0" OR NOT out MATCHES "^{\"mode\":\"normal\",\"result\":\"running\",\"frames\":30,")
  message(FATAL_ERROR "the installed game did not run (${code})\n${out}${err}")
endif()
