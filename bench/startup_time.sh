#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs startup_time on an X display of its own.
# Usage: bench/startup_time.sh [RUNS]   (from the source folder, after a build)
set -euo pipefail
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
source "$here/../tests/own_display.sh"
start_own_display "$scratch"
export XDG_RUNTIME_DIR=$scratch
"$here/../build/default/bench/startup_time" "$here/../build/default/app/farbsuche" "${1:-61}"
