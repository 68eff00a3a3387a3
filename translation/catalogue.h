// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace farbsuche {

// Which of a message's plural forms a count takes, by its language's own rule:
// the formula of the catalogue's Plural-Forms header, compiled.
using PluralRule = int (*)(unsigned long count);

// One language's messages, as msgfmt compiles them from a .po file: the German
// source text of each message and its translation, plural forms included.
class Catalogue {
public:
    // Reads the compiled catalogue mo; nullopt when it is not one, or points
    // outside itself.
    static std::optional<Catalogue> Read(std::string_view mo, PluralRule rule);

    // The translation of message, or message itself where there is none.
    std::string_view Find(std::string_view message) const;

    // The form that count takes of the message with the German singular and
    // plural, or of the German forms themselves where there is no translation.
    std::string_view FindPlural(std::string_view singular, std::string_view plural,
                                unsigned long count) const;

private:
    explicit Catalogue(PluralRule rule) : rule_(rule) {}

    // Keyed by the message's German singular; the value holds every form,
    // each ended by '\0', as the compiled catalogue does.
    std::unordered_map<std::string, std::string> messages_;
    PluralRule rule_;
};

} // namespace farbsuche
