#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the memcheck driver (its path is the only argument) under valgrind: any memory error, or a
# definite leak other than those of system libraries listed in valgrind.supp, fails the run.
set -eu
driver="$1"
here="$(cd "$(dirname "$0")" && pwd)"
QT_QPA_PLATFORM=offscreen
export QT_QPA_PLATFORM
exec valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
    --errors-for-leak-kinds=definite --suppressions="$here/valgrind.supp" --num-callers=40 \
    "$driver"
