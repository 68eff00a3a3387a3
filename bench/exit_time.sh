#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the program takes to end after Ctrl+Q: with the lesson alone, with
# „Maße vergleichen“ running a comparison of 1,000,000 searches per measure,
# and after a long lesson (30 colours of 10 runs each, Verlauf open, a finished
# comparison of 1000 searches per measure): the time from the key, pressed
# through the X server's test extension as a keyboard would, to the process's
# end. Prints each run, the median and the slowest of each, and for the
# running comparison the processor time it used in the 0.3 s before the key,
# which shows that it ran.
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

# Runs Maße vergleichen with the searches per measure given, from the window.
start_comparison() {
    xdotool key ctrl+m
    xdotool search --sync --onlyvisible --name 'Maße vergleichen' >/dev/null
    sleep 0.3
    xdotool key ctrl+a # the searches per measure have the focus
    xdotool type "$1"
    xdotool key alt+v # „Vergleichen“
}

# 30 colours, each with 10 runs of three generations, Verlauf open all along,
# then a comparison of 1000 searches per measure, left to finish.
long_lesson() {
    xdotool key ctrl+h
    xdotool search --sync --onlyvisible --name 'Verlauf' >/dev/null
    xdotool windowfocus --sync "$1"
    local run keys=()
    for _ in $(seq 30); do
        for run in $(seq 10); do keys+=(space space space ctrl+r); done
        keys+=(ctrl+n)
    done
    xdotool key --delay 5 "${keys[@]}"
    start_comparison 1000
    sleep 3
}

# One run: start, wait for the window, set the scene, quit.
exit_ms() {
    "$program" --seed 4711 &
    local pid=$! window
    window=$(xdotool search --sync --onlyvisible --name 'Suche die schlechteste')
    xdotool windowfocus --sync "$window"
    if [ "$1" = long ]; then
        long_lesson "$window"
    fi
    if [ "$1" = comparing ]; then
        start_comparison 1000000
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

for mode in idle comparing long; do
    times=()
    for _ in $(seq "$runs"); do times+=("$(exit_ms "$mode")"); done
    slowest=$(printf '%s\n' "${times[@]}" | sort -n | tail -1)
    echo "$mode: ${times[*]} ms; median $(printf '%s\n' "${times[@]}" | median) ms, slowest $slowest ms"
done
