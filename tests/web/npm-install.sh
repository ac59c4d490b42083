#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the npm packages of a folder into its node_modules, as its package-lock.json pins
# them, when they are missing or the lock file has changed: by default tests/web (puppeteer-core,
# for the browser tests and the web benchmark); bench/web holds Lighthouse. Debian's Chromium is
# driven; no browser is downloaded.
#
#   tests/web/npm-install.sh [FOLDER]
set -euo pipefail
folder="$(cd "${1:-$(dirname "$0")}" && pwd)"
installed="$folder/node_modules/.package-lock.json"
if [[ ! -f "$installed" || "$folder/package-lock.json" -nt "$installed" ]]; then
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$folder" --no-audit --no-fund --ignore-scripts
fi
