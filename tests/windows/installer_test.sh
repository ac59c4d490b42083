#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, as a user would run it silently: "guard-trainer-setup.exe /S" must
# install the program (the same file as the build's guard-trainer.exe) into the user's
# %LOCALAPPDATA%\Programs\GuardTrainer, put a shortcut into the user's Start menu and list the
# uninstaller among the installed programs, with its publisher; the installed program must open
# its main window (321x240, the program's title). While it is open, the silent installer and
# uninstaller must fail and leave every file and the entry as they were, and the installer run
# by hand must ask to close it; once it is closed, that installer goes on: its pages name the
# program in «» quotes, show no NSIS version, and every text on them fits its place; its last
# page starts the program. Finally the uninstaller's quiet command from the list must remove all
# of it again.
#
#   installer_test.sh SETUP.exe PROGRAM.exe VERSION PUBLISHER PROBE.exe
#
# Runs in the Wine prefix named by WINEPREFIX, on the X display named by DISPLAY (Xvfb), as
# tests/windows/run.sh sets them up; without them the test is skipped (exit status 77).
set -euo pipefail
setup="$1" built_exe="$2" version="$3" publisher="$4" probe_exe="$5"

if [[ -z "${WINEPREFIX:-}" || -z "${DISPLAY:-}" ]]; then
    echo "needs WINEPREFIX and DISPLAY: run tests/windows/run.sh" >&2
    exit 77
fi
export WINEDEBUG=-all
tab=$'\t'
title="Тест на охранника 4, 5, 6 разряд"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\GuardTrainer'
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# A Windows folder from the environment of a Windows program, as a Linux path.
windows_folder() {
    winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"
}
# shellcheck source=tests/windows/wait_for.sh
source "$(dirname "$0")/wait_for.sh"

install_dir="$(windows_folder LOCALAPPDATA)/Programs/GuardTrainer"
shortcut="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/$title.lnk"
# Left over from an interrupted run in the same prefix, the files would prove nothing.
[[ ! -e "$install_dir" ]] || fail "$install_dir exists before the installation"

echo "--- silent installation"
wine "$setup" /S || fail "the installer ended with status $?"
cmp "$built_exe" "$install_dir/guard-trainer.exe" || fail "the installed program is not the built one"
[[ -f "$install_dir/uninstall.exe" ]] || fail "no uninstaller in $install_dir"
[[ -f "$shortcut" ]] || fail "no Start-menu shortcut $shortcut"
# The shortcut's target, as Windows stores it in the link.
grep -aq 'Programs\\GuardTrainer\\guard-trainer.exe' "$shortcut" ||
    fail "the shortcut does not point at the installed program"

echo "--- the entry among the installed programs"
exported="$(mktemp)"
trap 'rm -f "$exported"' EXIT
wine reg export "$key" "$(winepath -w "$exported")" /y >/dev/null || fail "no registry key $key"
entry="$(iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r')"
echo "$entry"
value() {  # the text of a string value of the key, unescaped
    sed -n "s/^\"$1\"=\"\\(.*\\)\"\$/\\1/p" <<<"$entry" | sed 's/\\\\/\\/g; s/\\"/"/g'
}
[[ "$(value DisplayName)" == "$title" ]] || fail "DisplayName is '$(value DisplayName)'"
[[ "$(value DisplayVersion)" == "$version" ]] || fail "DisplayVersion is '$(value DisplayVersion)'"
[[ "$(value Publisher)" == "$publisher" ]] || fail "Publisher is '$(value Publisher)'"
for name in DisplayIcon UninstallString QuietUninstallString; do
    [[ -n "$(value "$name")" ]] || fail "no $name"
done
grep -q '^"NoModify"=dword:00000001$' <<<"$entry" || fail "NoModify is not 1"
grep -q '^"NoRepair"=dword:00000001$' <<<"$entry" || fail "NoRepair is not 1"
grep -q '^"EstimatedSize"=dword:0*[1-9a-f]' <<<"$entry" || fail "no EstimatedSize"
quiet="$(value QuietUninstallString)"
[[ "$quiet" == *'\uninstall.exe" /S' ]] || fail "QuietUninstallString is '$quiet'"

echo "--- the installed program starts"
wine "$(winepath -w "$install_dir/guard-trainer.exe")" &
program=$!
find_window() { window="$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)" && [[ -n "$window" ]]; }
wait_for find_window || { kill "$program"; fail "no window titled '$title'"; }
geometry="$(xwininfo -id "$window")"
width="$(sed -n 's/^ *Width: //p' <<<"$geometry")"
height="$(sed -n 's/^ *Height: //p' <<<"$geometry")"
[[ "$width" == 321 && "$height" == 240 ]] || { kill "$program"; fail "the window is ${width}x$height"; }

echo "--- while the program runs, the silent installer and uninstaller change nothing"
# Every file with its inode and change time (which no writer can keep as it was), and the entry.
installed_state() {
    stat -c '%n %i %z' "$install_dir"/* "$shortcut"
    wine reg query "$key" | tr -d '\r'
}
before="$(installed_state)"
unchanged() {
    local now
    now="$(installed_state)"
    diff <(echo "$before") <(echo "$now") >&2
}
if wine "$setup" /S; then
    kill "$program"
    fail "the silent installer ended with status 0 while the program runs"
fi
unchanged || { kill "$program"; fail "the installer changed what was installed"; }
# The uninstaller's own start returns at once (see below); "_?=" runs it in place and waits, as
# scripts do that need its exit status.
uninstaller="$(sed -n 's/^"\(.*\)" \/S$/\1/p' <<<"$quiet")"
if wine "$uninstaller" /S "_?=$(winepath -w "$install_dir")"; then
    kill "$program"
    fail "the silent uninstaller ended with status 0 while the program runs"
fi
unchanged || { kill "$program"; fail "the uninstaller changed what was installed"; }

echo "--- the installer run by hand asks to close the program, then goes on"
probe() { wine "$probe_exe" "$@" | tr -d '\r'; }
shown=""
wine "$setup" &
installer=$!
asks_to_close() {
    shown="$(probe)"
    grep -q "^control${tab}Static${tab}ve-${tab}Программа «$title» открыта. Закройте её" <<<"$shown"
}
wait_for asks_to_close || { kill "$program" "$installer"; fail "no request to close the program"; }
# The installer's box is in front: a click on a bare spot brings the program forward, and Alt+F4
# closes it the way a user does; closing the main window ends the program.
xdotool mousemove --window "$window" 10 10 click 1
xdotool windowfocus --sync "$window" key --clearmodifiers alt+F4
ended() { ! kill -0 "$program" 2>/dev/null; }
wait_for ended || { kill "$program" "$installer"; fail "the program still runs after its window was closed"; }
wait "$program" || { kill "$installer"; fail "the program ended with status $?"; }
# Retry is the box's first button and has the focus.
press_in_installer() {
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^Установка " | head -n 1)" \
        key --clearmodifiers "$1"
}
press_in_installer Return
page_with_button() {
    shown="$(probe)"
    grep -q "^control${tab}Button${tab}ve-${tab}$1\$" <<<"$shown"
}
wait_for page_with_button "&Установить" || { kill "$installer"; fail "no folder page after Retry"; }
# NSIS's sentences name the program: always in quotes.
names="$(grep -F "$title" <<<"$shown" || true)"
! grep -vF "«$title»" <<<"$names" >&2 || { kill "$installer"; fail "the program named without quotes"; }
grep -qF "«$title»" <<<"$names" || { kill "$installer"; fail "the folder page does not name the program"; }
! grep -qi "nullsoft" <<<"$shown" || { kill "$installer"; fail "the installer shows the NSIS version"; }
probe fits || { kill "$installer"; fail "a text of the folder page does not fit"; }
press_in_installer Return  # "Установить"
wait_for page_with_button "&Готово" || { kill "$installer"; fail "no last page after the installation"; }
probe fits || { kill "$installer"; fail "a text of the last page does not fit"; }
# "Готово" with "Запустить" ticked starts the program.
press_in_installer Return
wait "$installer" || fail "the installer ended with status $?"
wait_for find_window || fail "the last page did not start the program"
xdotool windowfocus --sync "$window" key --clearmodifiers alt+F4
window_gone() { ! xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; }
wait_for window_gone || fail "the program started by the installer does not close"

echo "--- silent removal"
# The uninstaller copies itself to a temporary folder and works from there, so its own start
# returns at once: wait for the files and the key to go.
# The command is '"C:\...\uninstall.exe" /S'; Wine takes the program and its argument apart.
wine "$uninstaller" /S || fail "the uninstaller ended with status $?"
gone() { [[ ! -e "$install_dir" && ! -e "$shortcut" ]]; }
wait_for gone || fail "the uninstaller left $(ls -A "$install_dir" "$shortcut" 2>&1 | tr '\n' ' ')"
key_gone() { ! wine reg query "$key" >/dev/null 2>&1; }
wait_for key_gone || fail "the registry key $key is still there"
echo "installed, started, closed and removed"
