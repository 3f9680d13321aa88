# Zelvan for 32-bit ARM with hardware floating point (Debian's armhf) from an
# x86-64 Debian 12: crossbuild-essential-armhf, the :armhf libraries,
# qemu-user to run it.
set(ZELVAN_CROSS_TRIPLET arm-linux-gnueabihf)
set(ZELVAN_CROSS_PROCESSOR armv7l)
set(ZELVAN_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
