#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree into DEB_DIR (where the lintian test finds it),
# checks its relations and files, unpacks it into a fresh folder and starts the unpacked program
# on the offscreen platform: it must still be running after a few seconds (a crash or a failed
# start ends it earlier).
#   deb_test.sh BUILD_DIR APP_ID DEB_DIR
set -euo pipefail
build_dir="$1"
app_id="$2"
deb_dir="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "$1" >&2; exit 1; }

rm -rf "$deb_dir"
(cd "$build_dir" && cpack -G DEB -B "$deb_dir" >/dev/null)
deb="$(ls "$deb_dir"/*.deb)"
dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/bin/guard-trainer"

# Depends: the package of every library the program loads (found by dpkg-shlibdeps) and the
# fonts; not qt6-qpa-plugins, which holds no X11 or Wayland plugin on Debian 12. Recommends:
# the Wayland plugin.
depends="$(dpkg-deb -f "$deb" Depends)"
recommends="$(dpkg-deb -f "$deb" Recommends)"
echo "Depends: $depends"
echo "Recommends: $recommends"
# Whether a relation field names a package (alternatives and versions aside).
has() { tr ',|' '\n\n' <<<"$1" | awk '{ print $1 }' | grep -qxF "$2"; }
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'); do
    package="$(dpkg -S "*/$multiarch/$library" | grep -m1 "/$multiarch/$library$" | cut -d: -f1)"
    [[ -n $package ]] || fail "no package holds $library"
    has "$depends" "$package" || fail "the package does not depend on $package ($library)"
done
has "$depends" fonts-liberation2 || fail "the package does not depend on fonts-liberation2"
has "$depends" qt6-qpa-plugins && fail "the package depends on qt6-qpa-plugins"
has "$recommends" qt6-wayland || fail "the package does not recommend qt6-wayland"

doc=usr/share/doc/guard-trainer
for file in usr/bin/guard-trainer usr/share/applications/$app_id.desktop \
    usr/share/metainfo/$app_id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    usr/share/icons/hicolor/48x48/apps/$app_id.png \
    usr/share/man/man1/guard-trainer.1.gz $doc/copyright $doc/changelog.gz; do
    [[ -f "$work/root/$file" ]] || fail "missing in the package: $file"
done
# The copyright file in Debian's machine-readable format, pointing to the licence text.
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$work/root/$doc/copyright" || fail "the copyright file is not machine-readable"
grep -qF /usr/share/common-licenses/GPL-3 "$work/root/$doc/copyright" ||
    fail "the copyright file does not point to the GPL-3 text"
# The changelog names the packaged version; the man page reads without warnings and documents
# both options.
version="$(dpkg-deb -f "$deb" Version)"
zcat "$work/root/$doc/changelog.gz" | head -n 1 | grep -qF "guard-trainer ($version)" ||
    fail "the changelog does not begin with version $version"
man_page="$work/root/usr/share/man/man1/guard-trainer.1.gz"
man_text="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man_page" 2>"$work/man.err")"
[[ ! -s "$work/man.err" ]] || { cat "$work/man.err" >&2; fail "the man page has errors"; }
for option in --help --version; do
    grep -qF -e "$option" <<<"$man_text" || fail "the man page does not document $option"
done

status=0
QT_QPA_PLATFORM=offscreen timeout 4 "$program" || status=$?
[[ $status -eq 124 ]] || fail "the installed program ended by itself with status $status"
echo "the package holds what it should, and the unpacked program starts and keeps running"
