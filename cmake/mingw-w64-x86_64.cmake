# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers (the posix thread model, which
# std::thread and std::mutex need). Programs link the C and C++ runtimes statically, so an .exe
# needs no DLL beside it, and CTest and gtest_discover_tests run them under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KORDELA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KORDELA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KORDELA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KORDELA_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${KORDELA_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${KORDELA_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "Ranlib")

# Libraries and headers come from the MinGW tree and from the prefixes CMAKE_PREFIX_PATH names (a
# cross-built Qt, for example), each searched as a root of its own; programs run during the build come
# from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${KORDELA_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

# Each build folder has its own Wine prefix, made on first use.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh;--prefix;${CMAKE_BINARY_DIR}/wine-prefix")
