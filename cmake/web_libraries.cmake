# The libraries of the wasm32 build. SQLite and Bullet are compiled from Debian's source packages,
# which scripts/web unpacks into REARGUARD_DEB_SOURCES (with the SQLite amalgamation made there);
# the header-only libraries are Debian's own, seen through a folder that holds them alone, so
# the host's C library headers stay out of the way.
set(REARGUARD_DEB_SOURCES "" CACHE PATH "Debian source packages unpacked by scripts/web")
if(NOT IS_DIRECTORY "${REARGUARD_DEB_SOURCES}")
  message(FATAL_ERROR "REARGUARD_DEB_SOURCES must name the folder scripts/web unpacks into")
endif()

# Every C++ file sees the error path first, so the JSON library reports through it too.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-include${CMAKE_SOURCE_DIR}/src/platform/core/fail.h>)
# wasi-libc keeps signal(), getpid(), clock() and long double formatting (CLI11 reads numbers
# through strtold) in libraries of their own.
add_compile_definitions(_WASI_EMULATED_SIGNAL _WASI_EMULATED_GETPID _WASI_EMULATED_PROCESS_CLOCKS)
link_libraries(wasi-emulated-signal wasi-emulated-getpid wasi-emulated-process-clocks
               c-printscan-long-double)

set(header_dir ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${header_dir})
foreach(lib glm nlohmann CLI tweeny GLES3 KHR)
  file(CREATE_LINK /usr/include/${lib} ${header_dir}/${lib} SYMBOLIC)
endforeach()
add_library(kv_headers INTERFACE)
# The wasm32 libc++ has no <filesystem>, which the JSON and CLI11 headers would include.
target_compile_definitions(kv_headers INTERFACE JSON_HAS_FILESYSTEM=0 CLI11_HAS_FILESYSTEM=0)
target_include_directories(kv_headers SYSTEM INTERFACE ${header_dir} /usr/include/stb)
add_library(CLI11::CLI11 INTERFACE IMPORTED)

# Single-threaded, no extensions to load, and files through the POSIX VFS of SQLite's own
# sources (src/platform/backend/wasi/sqlite_os_wasi.c says why).
set(sqlite_dir ${REARGUARD_DEB_SOURCES}/sqlite-amalgamation)
file(GLOB sqlite_vfs ${REARGUARD_DEB_SOURCES}/sqlite3-3*/src/test_demovfs.c)
add_library(kv_sqlite STATIC ${sqlite_dir}/sqlite3.c ${sqlite_vfs}
            ${CMAKE_SOURCE_DIR}/src/platform/backend/wasi/sqlite_os_wasi.c)
target_include_directories(kv_sqlite SYSTEM PUBLIC ${sqlite_dir})
target_compile_definitions(kv_sqlite PRIVATE SQLITE_OS_OTHER=1 SQLITE_THREADSAFE=0
                           SQLITE_OMIT_LOAD_EXTENSION SQLITE_DEFAULT_LOCKING_MODE=1
                           SQLITE_MAX_MMAP_SIZE=0 SQLITE_DEFAULT_MEMSTATUS=0)
target_compile_options(kv_sqlite PRIVATE -w)

# Bullet in single precision, as Debian's libbullet-dev is, built from its unity sources.
file(GLOB bullet_dir LIST_DIRECTORIES true ${REARGUARD_DEB_SOURCES}/bullet-*/src)
add_library(kv_bullet STATIC ${bullet_dir}/btLinearMathAll.cpp
            ${bullet_dir}/btBulletCollisionAll.cpp ${bullet_dir}/btBulletDynamicsAll.cpp)
target_include_directories(kv_bullet SYSTEM PUBLIC ${bullet_dir})
target_compile_options(kv_bullet PRIVATE -w)
