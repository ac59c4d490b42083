#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs puppeteer-core for the browser tests and the web benchmark into tests/web/node_modules,
# as tests/web/package-lock.json pins it, when it is missing or the lock file has changed. It
# drives Debian's Chromium; no browser is downloaded.
set -euo pipefail
web="$(cd "$(dirname "$0")" && pwd)"
installed="$web/node_modules/.package-lock.json"
if [[ ! -f "$installed" || "$web/package-lock.json" -nt "$installed" ]]; then
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$web" --no-audit --no-fund --ignore-scripts
fi
