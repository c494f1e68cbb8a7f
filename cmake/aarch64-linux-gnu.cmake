# Cross building for arm64 (a Raspberry Pi with a 64-bit system, Debian or
# Raspberry Pi OS) on an amd64 Debian machine: Debian's cross compiler and
# the arm64 libraries of its multiarch packages (scripts/install-deps --arm64).
# The tools the build runs (the fonts, the adapter table, the icon) are built
# for arm64 too and run through qemu.
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
