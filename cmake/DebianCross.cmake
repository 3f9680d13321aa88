# Shared by the toolchain files: a build on an x86-64 Debian 12 for another
# Debian 12 architecture, with the cross compiler of crossbuild-essential-<arch>
# and the libraries of that architecture installed beside the machine's own
# (multiarch, under /usr/lib/<triplet>). The including file sets
# ZELVAN_CROSS_TRIPLET, ZELVAN_CROSS_PROCESSOR and ZELVAN_CROSS_QEMU.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${ZELVAN_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${ZELVAN_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ZELVAN_CROSS_TRIPLET}-g++)
# Finds Qt, FreeType and giflib in /usr/lib/<triplet> and never the
# build machine's own in /usr/lib/x86_64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE ${ZELVAN_CROSS_TRIPLET})

# The cross C library lives under /usr/<triplet>; the other libraries are the
# multiarch ones, whose headers are shared under /usr/include. Programs come
# from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ZELVAN_CROSS_TRIPLET} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the target architecture's .pc files.
set(PKG_CONFIG_EXECUTABLE pkg-config)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${ZELVAN_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})

# Qt's code generators (moc, rcc, uic) run on the build machine: Debian's
# qt6-base-dev-tools, found through the build machine's own Qt packages.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# What was built runs here through qemu-user, with the target's C library
# of multiarch (libc6:<arch>, as on the board), whose dynamic loader stands
# where the executable looks for it (/lib/ld-linux-*.so). Not with the cross
# C library under /usr/<triplet> (qemu's -L): its loader is another build
# than the multiarch C library the other libraries bring, and with the two
# mixed a program hangs as soon as it starts a thread.
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZELVAN_CROSS_QEMU})
