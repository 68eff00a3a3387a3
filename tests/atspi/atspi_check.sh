#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the window on its own Xvfb and accessibility bus and checks, through
# AT-SPI as a screen reader sees it, what it tells about itself.
# Usage: atspi_check.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${ATSPI_CHECK_IN_SESSION:-}" ]; then
    export ATSPI_CHECK_IN_SESSION=1
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v -e 'fd limit' -e 'dbus-daemon' -e 'SpiRegistry' >&2)
fi
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

source "$here/../own_display.sh"
start_own_display "$scratch"
export XDG_RUNTIME_DIR=$scratch QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
# On failure, what the program said and whether it still runs.
report() {
    echo "Das Programm läuft $(kill -0 "$program_pid" 2>/dev/null && echo noch || echo nicht mehr)."
    echo "Seine Ausgabe:"
    sed 's/^/  /' "$scratch/program.log"
}
# Xvfb has no window manager to give the window the keyboard; xdotool does,
# once the window is mapped: the focus cannot go to a window that is named but
# not yet on the screen (X answers BadMatch).
if ! timeout 30 xdotool search --sync --onlyvisible --name "Suche die schlechteste STRATEGIE !" windowfocus --sync; then
    echo "FEHLER: das Fenster erschien nicht oder bekam den Fokus nicht."
    report
    exit 1
fi
# Debian's Python, which has pyatspi, whatever python3 comes first on the PATH.
if ! /usr/bin/python3 "$here/atspi_check.py"; then
    report
    exit 1
fi
