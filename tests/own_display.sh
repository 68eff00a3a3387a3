# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run the window on an X display of their own.

# Starts an Xvfb on a free display, in the background of the calling script,
# waits until it answers and points DISPLAY and Qt at it. FOLDER takes the
# display's number. Usage: start_own_display FOLDER
#
# -noreset: an X server resets whenever its last client leaves, and drops the
# connections that arrive meanwhile. The check below is such a client, so a
# program started right after it could find the display gone; a desktop's X
# server never resets while its session runs.
start_own_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1/display" 2>/dev/null &
    for _ in $(seq 50); do [ -s "$1/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(cat "$1/display") QT_QPA_PLATFORM=xcb
    for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
    # Under AddressSanitizer: libxkbcommon-x11 calls strndup with a length past
    # the end of a string that ends well within its buffer, which strict string
    # checks take for an overflow; strndup itself reads no further than the end.
    [ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
}
