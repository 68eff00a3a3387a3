#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the catalogue: po/farbsuche.pot holds exactly the messages of the
# code, and each language of po/LINGUAS translates every one of them, none
# fuzzy, and passes msgfmt --check.
# Usage: po_check.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
if ! diff -u po/farbsuche.pot <(po/make-pot .); then
    echo "po/farbsuche.pot ist veraltet: po/update erneuert ihn" >&2
    exit 1
fi
for code in $(grep -v '^#' po/LINGUAS); do
    msgcmp po/$code.po po/farbsuche.pot
    statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null po/$code.po 2>&1)
    echo "$code: $statistics"
    case $statistics in
    *fuzzy* | *untranslated*)
        echo "po/$code.po: nicht jede Meldung ist fertig übersetzt" >&2
        exit 1
        ;;
    esac
done
