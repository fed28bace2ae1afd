# The wasm build's output. rearguard.wasm is the headless game that node runs (run-wasi.mjs,
# with the assets beside it). page/ is the browser's: index.html, the page's modules, the
# manifest and icons, rearguard.wasm (the browser build) and rearguard.data, one pack of the
# scene files, the sounds, the baked clips (REARGUARD_BAKED_DIR, from a native build) and the
# font.
set_target_properties(rearguard PROPERTIES SUFFIX .wasm)
# The sounds are synthesised by this build itself, into the assets the runner mounts.
add_custom_target(rearguard_web ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/run-wasi.mjs ${CMAKE_BINARY_DIR}
  COMMAND node ${CMAKE_BINARY_DIR}/run-wasi.mjs --export-sounds ${CMAKE_BINARY_DIR}/assets/sounds
          > /dev/null
  DEPENDS rearguard)

# The browser build: a reactor whose frames the page calls (src/app/web), GL imported from the
# page by the names in gl_imports.txt; any other missing symbol is still a link error. Debug
# sections (the C libraries bring theirs) stay out of the download; function names stay in for
# the browser's stack traces.
add_executable(rearguard_browser src/app/web/web_main.cpp)
target_link_libraries(rearguard_browser PRIVATE kv_app kv_backend_web)
set_target_properties(rearguard_browser PROPERTIES SUFFIX .wasm)
target_link_options(rearguard_browser PRIVATE -mexec-model=reactor -Wl,--strip-debug
  -Wl,--allow-undefined-file=${CMAKE_SOURCE_DIR}/web/backend/gl_imports.txt)
set_property(TARGET rearguard_browser APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_SOURCE_DIR}/web/backend/gl_imports.txt)

set(REARGUARD_BAKED_DIR "" CACHE PATH "The baked clips (a native build's baked/) for the page")
find_file(REARGUARD_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED
          NO_CMAKE_FIND_ROOT_PATH)
set(page ${CMAKE_BINARY_DIR}/page)
set(pack_specs scenes=${CMAKE_SOURCE_DIR}/assets/scenes sounds=${CMAKE_BINARY_DIR}/assets/sounds
               fonts/DejaVuSans.ttf=${REARGUARD_FONT})
if(IS_DIRECTORY "${REARGUARD_BAKED_DIR}")
  list(APPEND pack_specs baked=${REARGUARD_BAKED_DIR})
else()
  message(WARNING "REARGUARD_BAKED_DIR is not set: the page's bodies will stand in their bind pose")
endif()
file(GLOB_RECURSE page_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/* ${CMAKE_SOURCE_DIR}/web/*)
file(GLOB page_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.webmanifest
     ${CMAKE_SOURCE_DIR}/web/rearguard.mjs)
add_custom_target(rearguard_page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${page}/backend
  COMMAND ${CMAKE_COMMAND} -E copy ${page_sources} ${page}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/web/backend ${page}/backend
  COMMAND ${CMAKE_COMMAND} -E rm -f ${page}/backend/gl_imports.txt
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:rearguard_browser> ${page}/rearguard.wasm
  COMMAND node ${CMAKE_SOURCE_DIR}/web/pack-data.mjs ${page}/rearguard.data ${pack_specs}
  COMMAND node ${CMAKE_BINARY_DIR}/run-wasi.mjs --write-icons ${page}/icons
  DEPENDS rearguard_browser rearguard_web ${page_inputs}
  COMMENT "The page in ${page}")
