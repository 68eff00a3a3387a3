#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Without a display that answers, the program, and the script that builds and
# starts it, say so in one German line, give the reason on a second and exit 1,
# whatever is set.
# Usage: no_display_check.sh PROGRAM RUN_SCRIPT
set -euo pipefail
commands=("$1" "$2")
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
expected="farbsuche: keine grafische Oberfläche erreichbar (DISPLAY oder WAYLAND_DISPLAY fehlt oder antwortet nicht)."

# Each case: DISPLAY and WAYLAND_DISPLAY; an empty value means not set.
cases=(
    "|"                 # none set
    ":99|"              # an X display that does not answer
    "|gibt-es-nicht"    # a Wayland socket that is not there
    ":99|gibt-es-nicht" # both set, neither answers
    "127.0.0.1:99|"     # an X display on a host, which does not answer
)
for command in "${commands[@]}"; do
    for case in "${cases[@]}"; do
        display=${case%%|*}
        wayland=${case#*|}
        status=0
        output=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
            ${display:+DISPLAY=$display} ${wayland:+WAYLAND_DISPLAY=$wayland} \
            timeout 20 "$command" 2>&1) || status=$?
        first=$(head -n 1 <<<"$output")
        lines=$(wc -l <<<"$output")
        reason=$(sed -n 2p <<<"$output")
        if [ "$status" -ne 1 ] || [ "$first" != "$expected" ] || [ "$lines" -ne 2 ] ||
            ! [[ $reason =~ ^(Qt|Grund):\ .+ ]]; then
            echo "FEHLER: $command mit DISPLAY='$display' WAYLAND_DISPLAY='$wayland':"
            echo "Status $status, Ausgabe: $output"
            exit 1
        fi
    done
done
echo "ohne erreichbare Anzeige: die Meldung, ihr Grund und Status 1, in ${#cases[@]} Fällen je Befehl"
