# Cross build for 64-bit ARM Linux with Debian's cross compiler and the arm64 (multiarch)
# libraries under /usr/lib/aarch64-linux-gnu. Build-time tools (anim-baker, the icon) run under
# qemu-user. scripts/cross-aarch64 installs all of it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# Header-only packages (GLM, stb, nlohmann/json, CLI11) live in the host's /usr/include and
# /usr/share; libraries come only from the arm64 multiarch folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
if(DEFINED ENV{REARGUARD_AARCH64_PKG_CONFIG})
  set(ENV{PKG_CONFIG_LIBDIR} "$ENV{REARGUARD_AARCH64_PKG_CONFIG}:$ENV{PKG_CONFIG_LIBDIR}")
endif()
