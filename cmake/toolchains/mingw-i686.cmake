# Cross-compiles for 32-bit Windows with Debian's i686 mingw-w64 tools
# (g++-mingw-w64-i686; scripts/install-deps.sh --with-windows installs them).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ZEFX_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${ZEFX_MINGW_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ZEFX_MINGW_TRIPLET}-g++)
set(CMAKE_RC_COMPILER ${ZEFX_MINGW_TRIPLET}-windres)

# Libraries and headers come from the cross sysroot only, never from the build machine;
# programs (code generators and the like) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ZEFX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
