#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/install-deps.sh as an ordinary user asking for a package that is not installed:
#   - without sudo it fails with the missing package and the apt command, in Russian;
#   - with sudo it runs apt-get update and install through sudo with DEBIAN_FRONTEND passed
#     along and told to wait minutes for the dpkg lock (a stand-in sudo records how it was
#     called instead of installing anything);
#   - while another program holds a package manager's lock (here a stand-in lock file), it says
#     so in Russian and calls apt-get only once the lock is free, or gives up in Russian when
#     the lock stays held past its wait.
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
# The package manager's lock as the script watches it: a stand-in, so that the test neither
# waits for nor depends on the machine's own package manager.
lock="$work/lock-frontend"
touch "$lock" && chmod 644 "$lock"

fail() {
    echo "$1" >&2
    shift
    for file in "$@"; do echo "--- $file:" >&2 && cat "$file" >&2; done
    exit 1
}

# A PATH with only what the script and the stand-in sudo below need, and no sudo.
mkdir -m 755 "$work/bin"
for tool in bash env dpkg-query grep id cat stat sleep flock true; do
    ln -s "$(type -P "$tool")" "$work/bin/$tool"
done
as_user() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i PATH="$work/bin" GUARD_APT_LOCKS="$work/absent-lock:$lock" "$@"
}

status=0
as_user bash "$script" "$missing" >"$work/out" 2>&1 || status=$?
((status != 0)) || fail "without root or sudo the script succeeded"
for expected in "Не хватает пакетов Debian: $missing" "apt-get install -y $missing"; do
    grep -qF "$expected" "$work/out" || fail "missing «$expected» in:" "$work/out"
done

# A stand-in sudo that logs the command it was asked to run and, when LOCK names a file,
# whether that lock was free at the time. The real sudo resets the environment, so only what
# stands on that command line reaches apt-get.
cat >"$work/bin/sudo" <<'SUDO'
#!/bin/bash
state=""
if [[ -n ${LOCK:-} ]]; then
    if flock -n "$LOCK" true; then state=" [lock free]"; else state=" [lock held]"; fi
fi
printf '%s%s\n' "$*" "$state" >>"$SUDO_LOG"
SUDO
chmod 755 "$work/bin/sudo"
log="$work/sudo.log"
touch "$log" && chmod 666 "$log"
waiting="Менеджер пакетов занят другой программой; ждём, пока он освободится"

# Nothing holds a lock: update, then install, each told to wait at least a minute for the lock.
as_user SUDO_LOG="$log" bash "$script" "$missing" >"$work/out" 2>&1 || fail "the run through sudo failed" "$work/out"
! grep -qF "$waiting" "$work/out" || fail "said it waits while no lock is held" "$work/out"
apt="env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="
lines=()
mapfile -t lines <"$log"
[[ ${#lines[@]} -eq 2 &&
    ${lines[0]} =~ ^"$apt"([0-9]+)" update -q"$ ]] || fail "no apt-get update that waits for the lock:" "$log"
timeout=${BASH_REMATCH[1]}
[[ ${lines[1]} == "$apt$timeout install -y -q $missing" ]] || fail "no apt-get install that waits as long:" "$log"
((timeout >= 60)) || fail "apt-get waits only $timeout s for the lock"

# Another program holds a lock until the release file appears.
release="$work/release"
# shellcheck disable=SC2016 # the inner shell expands its $1
flock "$lock" bash -c 'while [[ ! -e $1 ]]; do sleep 0.1; done' _ "$release" &
holder=$!
trap 'touch "$release"; wait "$holder" || true; rm -rf "$work"' EXIT
for _ in $(seq 1 200); do flock -n "$lock" true || break; sleep 0.05; done
! flock -n "$lock" true || fail "the stand-in lock was never taken"
busy=(SUDO_LOG="$log" LOCK="$lock")

# It stays held past a short wait: the script gives up without calling apt-get.
: >"$log"
status=0
as_user "${busy[@]}" GUARD_APT_LOCK_WAIT=1 bash "$script" "$missing" >"$work/out" 2>&1 || status=$?
((status != 0)) || fail "succeeded although the lock stayed held" "$work/out"
grep -qF "$waiting (до 1 сек.)" "$work/out" || fail "did not say it waits" "$work/out"
grep -qF "Менеджер пакетов не освободился за 1 сек." "$work/out" || fail "did not say it gave up" "$work/out"
[[ ! -s $log ]] || fail "called apt-get while the lock was held:" "$log"

# It is released while the script waits: apt-get runs after the release.
as_user "${busy[@]}" bash "$script" "$missing" >"$work/out" 2>&1 &
script_pid=$!
for _ in $(seq 1 300); do
    grep -qF "$waiting (до $((timeout / 60)) мин.)" "$work/out" && break
    sleep 0.1
done
grep -qF "$waiting (до $((timeout / 60)) мин.)" "$work/out" || fail "did not say it waits" "$work/out"
sleep 1
[[ ! -s $log ]] || fail "called apt-get while the lock was held:" "$log"
touch "$release"
wait "$holder"
wait "$script_pid" || fail "the run after the release failed" "$work/out"
[[ $(grep -c ' \[lock free\]$' "$log") -eq 2 && $(wc -l <"$log") -eq 2 ]] ||
    fail "apt-get update and install did not both run after the release:" "$log" "$work/out"
echo "install-deps.sh: Russian advice without sudo, DEBIAN_FRONTEND through sudo," \
    "waits for a held package manager lock"
