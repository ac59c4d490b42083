#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the program need, when
# they are missing. Runs apt-get through sudo when not root.
#
#   install-deps.sh            building and running the Linux program
#   install-deps.sh --tests    and testing it
#   install-deps.sh --windows  cross-building the Windows program and testing it under Wine
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    fonts-liberation2
)
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(
        libgtest-dev xvfb xauth x11-utils
        clang libclang-rt-14-dev valgrind libbenchmark-dev
        desktop-file-utils appstream dpkg-dev file
        libx11-dev libxdamage-dev
    )
fi
# The Windows build (scripts/build-windows.sh) and its tests under Wine (tests/windows/run.sh)
# need no Qt: the cross compiler, GoogleTest's sources, NSIS, Wine and a virtual X server with
# the tools that find and close windows on it; the X libraries build the start-up timer.
if [[ "${1:-}" == "--windows" ]]; then
    packages=(
        cmake g++ make
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest nsis
        wine wine64 xvfb xauth x11-utils xdotool
        libx11-dev libxdamage-dev
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
