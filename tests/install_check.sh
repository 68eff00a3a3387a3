#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder, checks what a desktop reads from it,
# and builds the Debian package. Usage: install_check.sh BUILD_FOLDER
set -euo pipefail
build=$1
app_id=de.farbsuche.Farbsuche
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FEHLER: $*"; exit 1; }

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
for file in bin/farbsuche bin/farbsuche-statistik \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg share/man/man1/farbsuche-statistik.1.gz \
    share/man/man1/farbsuche.1.gz share/doc/farbsuche/copyright; do
    [ -s "$scratch/usr/$file" ] || fail "not installed: $file"
done

desktop=$(desktop-file-validate "$scratch/usr/share/applications/$app_id.desktop" 2>&1) ||
    fail "desktop-file-validate: $desktop"
[ -z "$desktop" ] || fail "desktop-file-validate: $desktop"

appstream=$(appstreamcli validate --pedantic --no-net "$scratch/usr/share/metainfo/$app_id.metainfo.xml" 2>&1) ||
    fail "appstreamcli: $appstream"
# The one pedantic hint left is the capital letter in the id, which the desktop
# file's name shares and which cannot change without breaking installed menus.
remarks=$(grep -E '^(E|W|I|P):' <<<"$appstream" | grep -v 'cid-contains-uppercase-letter' || true)
[ -z "$remarks" ] || fail "appstreamcli has remarks: $remarks"

# Outputs are read whole before matching: a grep that stops early would kill the
# writer with SIGPIPE, which pipefail reports as a failure.
for page in farbsuche farbsuche-statistik; do
    manual=$(gzip -dc "$scratch/usr/share/man/man1/$page.1.gz")
    grep -q "^\.TH ${page^^} 1" <<<"$manual" || fail "$page.1 is not a section 1 page"
    warnings=$(MANWIDTH=80 man --warnings -l "$scratch/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man --warnings on $page.1: $warnings"
done
version=$("$scratch/usr/bin/farbsuche-statistik" --version)
grep -q '^farbsuche-statistik ' <<<"$version" || fail "the installed farbsuche-statistik does not run"

# Without a packager there is no package, and the message says what to set.
refusal=$(cd "$scratch" && env -u DEBFULLNAME -u DEBEMAIL \
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/refused" 2>&1) &&
    fail "cpack made a package without a maintainer"
grep -q 'DEBFULLNAME und DEBEMAIL' <<<"$refusal" || fail "cpack's refusal does not say why: $refusal"

(cd "$scratch" && DEBFULLNAME='Erika Mustermann' DEBEMAIL=erika@example.org \
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/farbsuche_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation libqt6widgets6 libqt6svg6 qt6-qpa-plugins qt6-wayland \
    qt6-translations-l10n libc6; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
contents=$(dpkg-deb -c "$deb")
for file in share/applications/$app_id.desktop share/doc/farbsuche/changelog.gz; do
    grep -q "\./usr/$file\$" <<<"$contents" || fail "the package lacks $file"
done
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[ "$maintainer" = 'Erika Mustermann <erika@example.org>' ] || fail "wrong maintainer: $maintainer"
# lintian warns about running as root; that is the test machine, not the package.
tags=$(lintian --pedantic --display-info "$deb" 2>&1 | grep -v 'running with root privileges' || true)
if grep -E '^(E|W):' <<<"$tags"; then fail "lintian: $tags"; fi
echo "lintian: ${tags:-keine Anmerkungen}"
echo "installiert, geprüft und verpackt: $(basename "$deb")"
