# The wasm build's output: rearguard.wasm with the assets beside it, and the node runner.
set_target_properties(rearguard PROPERTIES SUFFIX .wasm)
add_custom_target(rearguard_web ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/run-wasi.mjs ${CMAKE_BINARY_DIR}
  DEPENDS rearguard)
