#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the program takes to end after Ctrl+Q, with the lesson alone and with
# „Maße vergleichen“ running a comparison of 1,000,000 searches per measure: the
# time from the key, pressed through the X server's test extension as a keyboard
# would, to the process's end. Prints each run and the median of each, and for
# the comparison the processor time it used in the 0.3 s before the key, which
# shows that it ran.
# Usage: bench/exit_time.sh [RUNS]   (from the source folder, after a build)
set -euo pipefail
here=$(dirname "$0")
program="$here/../build/default/app/farbsuche"
runs=${1:-11}
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
source "$here/../tests/own_display.sh"
start_own_display "$scratch"
export XDG_RUNTIME_DIR=$scratch

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The processor time a process has used, in clock ticks (user and system).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# One run: start, wait for the window, optionally start a comparison, quit.
exit_ms() {
    "$program" --seed 4711 &
    local pid=$! window
    window=$(xdotool search --sync --onlyvisible --name 'Suche die schlechteste')
    xdotool windowfocus --sync "$window"
    if [ "$1" = comparing ]; then
        xdotool key ctrl+m
        xdotool search --sync --onlyvisible --name 'Maße vergleichen' >/dev/null
        sleep 0.3
        xdotool key ctrl+a # the searches per measure have the focus
        xdotool type 1000000
        xdotool key alt+s # „Starten“
        local before
        before=$(cpu_ticks "$pid")
        sleep 0.3
        echo "busy $(($(cpu_ticks "$pid") - before)) ticks" >&2
    fi
    local start
    start=$(now_ms)
    xdotool key ctrl+q
    wait "$pid"
    echo $(($(now_ms) - start))
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

for mode in idle comparing; do
    times=()
    for _ in $(seq "$runs"); do times+=("$(exit_ms "$mode")"); done
    echo "$mode: ${times[*]} ms; median $(printf '%s\n' "${times[@]}" | median) ms"
done
