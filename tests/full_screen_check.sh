#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Drives the window on its own Xvfb as a teacher at a projector does, through
# the X server's own keyboard: the scores on, "Vollbild" (F11) and back. The
# window must come back at its size and place, and three steps of the zoom after
# it must stay on the screen. The X server, unlike Qt's offscreen screens, sends
# the window its sizes in its own time.
# Usage: full_screen_check.sh PROGRAM
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

source "$(dirname "$0")/own_display.sh"
start_own_display "$scratch"
export XDG_RUNTIME_DIR=$scratch
"$program" --seed 4711 &

window=
for _ in $(seq 100); do
    window=$(xdotool search --name "Suche die schlechteste STRATEGIE !" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FEHLER: kein Fenster"; exit 1; }
xdotool windowfocus --sync "$window"

geometry() { xwininfo -id "$window" | awk '/Absolute upper-left X|Absolute upper-left Y|Width:|Height:/ { printf "%s ", $NF }'; }
# Waits until the window's geometry has stayed the same for half a second.
settled() {
    local last= now
    for _ in $(seq 40); do
        now=$(geometry)
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.5
    done
    echo "$now"
}

xdotool key ctrl+b
before=$(settled)
xdotool key F11
full=$(settled)
xdotool key F11
after=$(settled)
echo "vorher: $before; Vollbild: $full; danach: $after"
[ "$full" = "0 0 1280 1024 " ] || { echo "FEHLER: Vollbild füllt den Bildschirm nicht"; exit 1; }
[ "$before" = "$after" ] || { echo "FEHLER: das Fenster kommt anders zurück"; exit 1; }

for _ in 1 2 3; do xdotool key ctrl+plus; done
read -r x y width height <<<"$(settled)"
echo "dreimal größer: $x $y $width $height"
((x + width <= 1280 && y + height <= 1024)) || { echo "FEHLER: größer als der Bildschirm"; exit 1; }
