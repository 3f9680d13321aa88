# Zelvan for 64-bit ARM (Debian's arm64) from an x86-64 Debian 12:
# crossbuild-essential-arm64, the :arm64 libraries, qemu-user to run it.
set(ZELVAN_CROSS_TRIPLET aarch64-linux-gnu)
set(ZELVAN_CROSS_PROCESSOR aarch64)
set(ZELVAN_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
