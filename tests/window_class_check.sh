#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the window on its own Xvfb and checks that its X11 class is the one the
# menu entry names, so docks match the window to its entry and icon.
# Usage: window_class_check.sh PROGRAM DESKTOP_FILE
set -euo pipefail
program=$1
desktop_file=$2
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

source "$(dirname "$0")/own_display.sh"
start_own_display "$scratch"
export XDG_RUNTIME_DIR=$scratch
"$program" &

expected=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[ -n "$expected" ] || { echo "FEHLER: $desktop_file has no StartupWMClass"; exit 1; }
# The window is found by its title; its class is read as a desktop would.
class=
for _ in $(seq 100); do
    window=$(xwininfo -root -tree | awk '/"Suche die schlechteste STRATEGIE !"/ { print $1; exit }')
    if [ -n "$window" ]; then
        class=$(xprop -id "$window" WM_CLASS)
        break
    fi
    sleep 0.1
done
echo "$class"
[ "$class" = "WM_CLASS(STRING) = \"$expected\", \"$expected\"" ] ||
    { echo "FEHLER: the window's class is not StartupWMClass=$expected"; exit 1; }
