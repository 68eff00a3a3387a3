#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs farbsuche-statistik many times while open, close, write, fsync and rename
# fail at random, and checks each run: either exit 0 with the table and both
# files whole and right, or a non-zero exit with each file either whole and
# right or as it was, and nothing left beside them.
# Usage: fault_injection_check.sh PROGRAM [RUNS]
set -euo pipefail
program=$1
runs=${2:-300}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# fiu's preloaded library and AddressSanitizer's interceptors cannot share a
# process: the sanitizer build skips this test, the normal build runs it.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    echo "übersprungen: fiu und AddressSanitizer passen nicht in einen Prozess"
    exit 77
fi

arguments=(--runs 20 --seed 5 --csv bericht.csv --svg bild.svg)
(cd "$scratch" && "$program" "${arguments[@]}" >expected.txt && mv bericht.csv expected.csv &&
    mv bild.svg expected.svg)
points="posix/io/oc/open posix/io/oc/close posix/io/rw/write posix/io/sync/fsync posix/io/dir/rename"
controls=()
for point in $points; do controls+=(-c "enable_random name=$point,probability=0.02"); done

whole=0 refused=0 silent=0
for run in $(seq "$runs"); do
    work="$scratch/lauf"
    rm -rf "$work" && mkdir "$work"
    echo alt >"$work/bericht.csv"
    echo alt >"$work/bild.svg"
    status=0
    (cd "$work" && fiu-run -x "${controls[@]}" "$program" "${arguments[@]}" >out.txt 2>err.txt) ||
        status=$?
    case $status in
    0 | 1 | 2) ;;
    *) echo "FEHLER: Lauf $run endete mit Status $status: $(cat "$work/err.txt")"; exit 1 ;;
    esac
    for file in bericht.csv bild.svg; do
        reference="$scratch/expected.${file##*.}"
        if [ "$status" -eq 0 ]; then
            cmp -s "$work/$file" "$reference" || { echo "FEHLER: Lauf $run: Status 0, $file falsch"; exit 1; }
        elif ! cmp -s "$work/$file" "$reference" && [ "$(cat "$work/$file")" != alt ]; then
            echo "FEHLER: Lauf $run: Status $status, $file weder alt noch ganz"
            exit 1
        fi
    done
    leftovers=$(cd "$work" && ls | grep -v -x -e bericht.csv -e bild.svg -e out.txt -e err.txt || true)
    [ -z "$leftovers" ] || { echo "FEHLER: Lauf $run ließ zurück: $leftovers"; exit 1; }
    if [ "$status" -eq 0 ]; then
        cmp -s "$work/out.txt" "$scratch/expected.txt" || { echo "FEHLER: Lauf $run: Tabelle falsch"; exit 1; }
        whole=$((whole + 1))
    elif [ -s "$work/err.txt" ]; then
        grep -q '^farbsuche-statistik: ' "$work/err.txt" || { echo "FEHLER: Lauf $run: $(cat "$work/err.txt")"; exit 1; }
        refused=$((refused + 1))
    else
        # Only a failed write of the message itself may leave it unsaid.
        silent=$((silent + 1))
    fi
done
echo "$runs Läufe mit Fehlern: $whole ganz und richtig, $refused mit Meldung abgelehnt," \
    "$silent abgelehnt, als auch die Meldung nicht geschrieben werden konnte"
