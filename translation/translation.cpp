// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translation/translation.h"

#include "translation/embedded_catalogues.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>

namespace farbsuche {
namespace {

constexpr std::string_view German = "de";

// Each built-in catalogue, read once; one that cannot be read is left out.
const std::map<std::string, Catalogue, std::less<>>& Catalogues() {
    static const auto catalogues = [] {
        std::map<std::string, Catalogue, std::less<>> read;
        for (const EmbeddedCatalogue& embedded : EmbeddedCatalogues()) {
            if (auto catalogue = Catalogue::Read(embedded.mo, embedded.plural))
                read.emplace(embedded.code, std::move(*catalogue));
        }
        return read;
    }();
    return catalogues;
}

// The spoken language's entry of Catalogues(), or null for German. The
// language is the process's, as a locale is; the catalogues never change.
std::atomic<const std::pair<const std::string, Catalogue>*>& Spoken() {
    static std::atomic<const std::pair<const std::string, Catalogue>*> spoken = nullptr;
    return spoken;
}

// "tr" of "tr-TR", "tr_TR.UTF-8" or "TR".
std::string PrimaryLanguage(std::string_view tag) {
    std::string primary(tag.substr(0, tag.find_first_of("-_.@")));
    std::transform(primary.begin(), primary.end(), primary.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return primary;
}

} // namespace

std::vector<Language> Languages() {
    std::vector<Language> languages = {{std::string(German), "Deutsch", false}};
    for (const auto& [code, catalogue] : Catalogues()) {
        // Each catalogue names its language and its direction in itself.
        // TRANSLATORS: your language's name in itself: English, Türkçe, العربية.
        const std::string_view ownName = catalogue.Find(TrNoop("Deutsch"));
        // TRANSLATORS: "default:RTL" where your language is written right to
        // left, else "default:LTR", as GNOME's catalogues say it.
        const bool rightToLeft = catalogue.Find(TrNoop("default:LTR")) == "default:RTL";
        languages.push_back({code, std::string(ownName), rightToLeft});
    }
    return languages;
}

bool WrittenRightToLeft(std::string_view code) {
    const std::vector<Language> languages = Languages();
    return std::any_of(languages.begin(), languages.end(), [&](const Language& language) {
        return language.code == code && language.rightToLeft;
    });
}

std::string ChooseLanguage(const std::vector<std::string>& preferred) {
    for (const std::string& tag : preferred) {
        const std::string primary = PrimaryLanguage(tag);
        if (primary == German || Catalogues().contains(primary))
            return primary;
    }
    return std::string(German);
}

void UseLanguage(std::string_view code) {
    const auto found = Catalogues().find(code);
    Spoken() = found == Catalogues().end() ? nullptr : &*found;
}

std::string CurrentLanguage() {
    const auto* spoken = Spoken().load();
    return spoken ? spoken->first : std::string(German);
}

std::string Tr(std::string_view message) {
    const auto* spoken = Spoken().load();
    return std::string(spoken ? spoken->second.Find(message) : message);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool placeholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                                 text[i + 1] <= '9' &&
                                 static_cast<std::size_t>(text[i + 1] - '1') < values.size();
        if (placeholder) {
            filled += values.begin()[text[i + 1] - '1'];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string TrCount(std::string_view one, std::string_view many, long count) {
    return Fill(TrPlural(one, many, static_cast<unsigned long>(count < 0 ? -count : count)),
                {std::to_string(count)});
}

std::string TrPlural(std::string_view singular, std::string_view plural, unsigned long count) {
    const auto* spoken = Spoken().load();
    if (spoken)
        return std::string(spoken->second.FindPlural(singular, plural, count));
    return std::string(count == 1 ? singular : plural);
}

} // namespace farbsuche
