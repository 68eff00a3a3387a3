// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "translation/catalogue.h"

#include <span>
#include <string_view>

namespace farbsuche {

// A catalogue that the build compiled from po/CODE.po and built into the program.
struct EmbeddedCatalogue {
    std::string_view code;
    std::string_view mo; // the compiled catalogue's bytes
    PluralRule plural;
};

// Every catalogue built in; made by the build from po/LINGUAS.
std::span<const EmbeddedCatalogue> EmbeddedCatalogues();

} // namespace farbsuche
