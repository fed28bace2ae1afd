# Both builds' bakes (each made by its own anim-baker) must hold the same files, byte for byte.
#   cmake -DX86_BAKED=<dir> -DARM_BAKED=<dir> -P same_bake.cmake
cmake_minimum_required(VERSION 3.25)

# One SHA-256 over the names and SHA-256s of every file in `dir`, in name order.
function(bake_hash dir out)
  file(GLOB files RELATIVE "${dir}" "${dir}/*")
  list(SORT files)
  if(NOT files)
    message(FATAL_ERROR "no baked files in ${dir}")
  endif()
  set(listing "")
  foreach(f ${files})
    file(SHA256 "${dir}/${f}" h)
    string(APPEND listing "${h}  ${f}\n")
  endforeach()
  string(SHA256 total "${listing}")
  set(${out} ${total} PARENT_SCOPE)
  set(${out}_listing "${listing}" PARENT_SCOPE)
endfunction()

bake_hash("${X86_BAKED}" x86)
bake_hash("${ARM_BAKED}" arm)
message("x86-64 bake:  ${x86}\naarch64 bake: ${arm}")
if(NOT x86 STREQUAL arm)
  message(FATAL_ERROR "the bakes differ\nx86-64:\n${x86_listing}aarch64:\n${arm_listing}")
endif()
