#!/usr/bin/env bash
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
    share/icons/hicolor/scalable/apps/$app_id.svg share/man/man1/farbsuche-statistik.1.gz; do
    [ -s "$scratch/usr/$file" ] || fail "not installed: $file"
done

desktop=$(desktop-file-validate "$scratch/usr/share/applications/$app_id.desktop" 2>&1) ||
    fail "desktop-file-validate: $desktop"
[ -z "$desktop" ] || fail "desktop-file-validate: $desktop"

appstream=$(appstreamcli validate --no-net "$scratch/usr/share/metainfo/$app_id.metainfo.xml" 2>&1) ||
    fail "appstreamcli: $appstream"
if grep -E '^(E|W|I):' <<<"$appstream"; then fail "appstreamcli has remarks"; fi

# Outputs are read whole before matching: a grep that stops early would kill the
# writer with SIGPIPE, which pipefail reports as a failure.
manual=$(gzip -dc "$scratch/usr/share/man/man1/farbsuche-statistik.1.gz")
grep -q '^\.TH FARBSUCHE-STATISTIK 1' <<<"$manual" || fail "the manual page is not a section 1 page"
version=$("$scratch/usr/bin/farbsuche-statistik" --version)
grep -q '^farbsuche-statistik ' <<<"$version" || fail "the installed farbsuche-statistik does not run"

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/farbsuche_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation libqt6widgets6 libqt6svg6 qt6-qpa-plugins libc6; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
contents=$(dpkg-deb -c "$deb")
grep -q "./usr/share/applications/$app_id.desktop" <<<"$contents" || fail "the package lacks the menu entry"
echo "installiert, geprüft und verpackt: $(basename "$deb")"
