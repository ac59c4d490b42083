#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks its dependencies, unpacks it into a
# fresh folder and starts the unpacked program on the offscreen platform: it must still be
# running after a few seconds (a crash or a failed start ends it earlier).
#   deb_test.sh BUILD_DIR APP_ID
set -euo pipefail
build_dir="$1"
app_id="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$work/out" >/dev/null)
deb="$(ls "$work"/out/*.deb)"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in fonts-liberation2 qt6-qpa-plugins libqt6widgets6 libc6; do
    if [[ "$depends" != *"$needed"* ]]; then
        echo "the package does not depend on $needed" >&2
        exit 1
    fi
done

dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/guard-trainer usr/share/applications/$app_id.desktop \
    usr/share/metainfo/$app_id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    usr/share/icons/hicolor/48x48/apps/$app_id.png; do
    [[ -f "$work/root/$file" ]] || { echo "missing in the package: $file" >&2; exit 1; }
done

status=0
QT_QPA_PLATFORM=offscreen timeout 4 "$work/root/usr/bin/guard-trainer" || status=$?
if [[ $status -ne 124 ]]; then
    echo "the installed program ended by itself with status $status" >&2
    exit 1
fi
echo "the unpacked program starts and keeps running"
