# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the Windows tests (sourced, not run).

# Waits up to 30 s for a command to succeed: Wine and its windows take their time.
wait_for() {
    local tries
    for ((tries = 0; tries < 300; tries++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
