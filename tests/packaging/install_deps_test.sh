#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/install-deps.sh as an ordinary user asking for a package that is not installed:
#   - without sudo it fails with the missing package and the apt command, in Russian;
#   - with sudo it runs apt-get through sudo with DEBIAN_FRONTEND passed along (a stand-in
#     sudo records how it was called instead of installing anything).
# Needs root to become the user "nobody".
#   install_deps_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
[[ $(id -u) -eq 0 ]] || { echo "skipped: needs root to run as another user"; exit 77; }
missing=guard-trainer-test-no-such-package
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# The clone may sit in a folder that "nobody" cannot enter (/root, a private temporary folder):
# the script runs from a copy in the work folder, which is open to all.
script="$work/install-deps.sh"
cp "$source_dir/scripts/install-deps.sh" "$script"
chmod 644 "$script"

# A PATH with only what the script needs, and no sudo.
mkdir -m 755 "$work/bin"
for tool in bash env dpkg-query grep id cat; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
as_user() { setpriv --reuid=nobody --regid=nogroup --clear-groups env -i PATH="$work/bin" "$@"; }

status=0
as_user bash "$script" "$missing" >"$work/out" 2>&1 || status=$?
if [[ $status -eq 0 ]]; then
    echo "without root or sudo the script succeeded" >&2
    exit 1
fi
for expected in "Не хватает пакетов Debian: $missing" "apt-get install -y $missing"; do
    grep -qF "$expected" "$work/out" || { echo "missing «$expected» in:" >&2; cat "$work/out" >&2; exit 1; }
done

# A stand-in sudo that logs the command it was asked to run. The real one resets the
# environment, so only what stands on that command line reaches apt-get.
cat >"$work/bin/sudo" <<'SUDO'
#!/bin/bash
printf '%s\n' "$*" >>"$SUDO_LOG"
SUDO
chmod 755 "$work/bin/sudo"
touch "$work/sudo.log" && chmod 666 "$work/sudo.log"
as_user SUDO_LOG="$work/sudo.log" bash "$script" "$missing" >/dev/null
if ! grep -q "^env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing$" "$work/sudo.log"; then
    echo "apt-get install did not get DEBIAN_FRONTEND through sudo:" >&2
    cat "$work/sudo.log" >&2
    exit 1
fi
echo "install-deps.sh: Russian advice without sudo, DEBIAN_FRONTEND through sudo"
