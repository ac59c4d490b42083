#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing the program need, when
# they are missing. Runs apt-get through sudo when not root; without root or sudo it says, in
# Russian, which packages are missing and the command that installs them, and fails. While
# another program holds the package manager, it says so in Russian and waits up to 5 minutes.
#
#   install-deps.sh [--tests | --windows | --web] [PACKAGE ...]
#     (none)     building and running the Linux program
#     --tests    and testing it
#     --windows  cross-building the Windows program and testing it under Wine
#     --web      building the program for browsers (WebAssembly) and testing it in Chromium,
#                Firefox ESR and WebKit
#     PACKAGE    further packages to install along
set -euo pipefail

# Qt's X11 platform plugin comes with libqt6gui6, which qt6-base-dev brings along; the windows'
# icon is written through that plugin's libxcb, whose header libxcb1-dev holds.
packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
    fonts-liberation2
)
mode="${1:-}"
[[ "$mode" == --* ]] && shift
# The widget tests run on Qt's offscreen platform (qt6-qpa-plugins); the package checks use
# desktop-file-utils, appstream, dpkg-dev, file and lintian; the accessibility tests Qt's private
# headers (qt6-base-private-dev) and, for the AT-SPI tree, at-spi2-core, dbus-daemon and
# python3-pyatspi; the windows' places on screen a real window manager (metacity); the exam by keys
# under a real screen reader Orca, speech-dispatcher (its silent dummy module) and xdotool.
if [[ "$mode" == "--tests" ]]; then
    packages+=(
        libgtest-dev xvfb xauth x11-utils qt6-qpa-plugins
        clang libclang-rt-14-dev valgrind libbenchmark-dev
        desktop-file-utils appstream dpkg-dev file lintian
        libx11-dev libxdamage-dev
        qt6-base-private-dev at-spi2-core dbus-daemon python3-pyatspi
        metacity orca speech-dispatcher xdotool
    )
fi
# The Windows build (scripts/build-windows.sh) and its tests under Wine (tests/windows/run.sh)
# need no Qt: the cross compiler, GoogleTest's sources, NSIS, Wine and a virtual X server with
# the tools that find and close windows on it; the X libraries build the start-up timer;
# ImageMagick takes the screenshots that python3 measures.
if [[ "$mode" == "--windows" ]]; then
    packages=(
        cmake g++ make
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest nsis
        wine wine64 xvfb xauth x11-utils xdotool
        libx11-dev libxdamage-dev
        imagemagick python3
    )
fi

# The web build (scripts/build-web.sh) and its tests (tests/web/run.sh): Emscripten, which brings
# Debian's Node (18) along unless a Node is installed; GoogleTest's sources; Chromium, Firefox
# ESR, WebKitGTK's WebDriver (with its MiniBrowser) and Xvfb, on which WebKitGTK is shown, and
# fonts for the browser tests; Python for the local web server; npm for the tests' puppeteer-core.
# A machine with another vendor's Node (18 or later) keeps it and its npm, which Debian's npm
# would conflict with; an older Node is replaced by Debian's.
if [[ "$mode" == "--web" ]]; then
    packages=(
        cmake g++ make python3
        emscripten googletest
        chromium fonts-liberation2 firefox-esr webkit2gtk-driver xvfb
    )
    node_major="$(node --version 2>/dev/null | sed -n 's/^v\([0-9]*\)\..*/\1/p')"
    if [[ -z "$node_major" || "$node_major" -lt 18 ]]; then
        packages+=(nodejs npm)
    elif ! command -v npm >/dev/null; then
        packages+=(npm)
    fi
fi

packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# sudo resets the environment, so the variable goes through env on the far side of it.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        {
            echo "Не хватает пакетов Debian: ${missing[*]}"
            echo "Установите их от имени root (например, после «su -») одной командой:"
            echo "  apt-get update && apt-get install -y ${missing[*]}"
        } >&2
        exit 1
    fi
    apt=(sudo "${apt[@]}")
fi

# On a fresh system an automatic update or a software centre may hold the package manager for
# minutes. apt-get waits for the dpkg lock when told to, but its update fails at once on the
# package lists' lock, so the script first waits for every lock itself, saying so.
# GUARD_APT_LOCKS (colon-separated files) and GUARD_APT_LOCK_WAIT (seconds) stand in for tests.
lock_wait_seconds=${GUARD_APT_LOCK_WAIT:-300}
apt_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
    /var/cache/apt/archives/lock)
[[ -n ${GUARD_APT_LOCKS:-} ]] && IFS=: read -r -a apt_locks <<<"$GUARD_APT_LOCKS"
apt+=(-o "DPkg::Lock::Timeout=$lock_wait_seconds")

# The wait as the messages state it.
if ((lock_wait_seconds % 60 == 0)); then
    lock_wait_text="$((lock_wait_seconds / 60)) мин."
else
    lock_wait_text="$lock_wait_seconds сек."
fi

# True while a process holds a lock on one of the lock files. apt and dpkg lock with fcntl,
# which flock(1) does not see; the kernel lists every kind of lock in /proc/locks, each with
# the locked file as "major:minor:inode".
package_manager_busy() {
    [[ -r /proc/locks ]] || return 1
    local lock inode line locked
    for lock in "${apt_locks[@]}"; do
        inode=$(stat -c %i -- "$lock" 2>/dev/null) || continue
        locked="[[:space:]][[:xdigit:]]+:[[:xdigit:]]+:${inode}[[:space:]]"
        while read -r line; do
            [[ $line =~ $locked ]] && return 0
        done </proc/locks
    done
    return 1
}

wait_for_package_manager() {
    package_manager_busy || return 0
    echo "Менеджер пакетов занят другой программой; ждём, пока он освободится (до $lock_wait_text)…"
    local deadline=$((SECONDS + lock_wait_seconds))
    while package_manager_busy; do
        if ((SECONDS >= deadline)); then
            {
                echo "Менеджер пакетов не освободился за $lock_wait_text"
                echo "Закройте программы, которые устанавливают или обновляют пакеты, и запустите сценарий снова."
            } >&2
            exit 1
        fi
        sleep 1
    done
}

echo "Installing: ${missing[*]}"
wait_for_package_manager
"${apt[@]}" update -q
wait_for_package_manager
"${apt[@]}" install -y -q "${missing[@]}"
