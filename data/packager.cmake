# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets PACKAGER to "Name <address>" the way Debian's own tools find the person
# who builds a package: the cache variable FARBSUCHE_MAINTAINER when it is set,
# else DEBFULLNAME and DEBEMAIL from the environment; empty when neither is known.
set(PACKAGER "${FARBSUCHE_MAINTAINER}")
if(NOT PACKAGER AND DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
    set(PACKAGER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
set(PACKAGER_MISSING_MESSAGE
    "Wer baut das Paket? Bitte DEBFULLNAME und DEBEMAIL setzen, zum Beispiel\n"
    "  DEBFULLNAME='Erika Mustermann' DEBEMAIL=erika@example.org cpack -G DEB\n"
    "oder beim Konfigurieren -DFARBSUCHE_MAINTAINER='Name <Adresse>' angeben.")
