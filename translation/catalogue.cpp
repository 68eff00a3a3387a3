// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translation/catalogue.h"

#include <cstdint>

namespace farbsuche {
namespace {

constexpr std::uint32_t Magic = 0x950412de;

// The compiled catalogue's words, in the byte order of the machine that made it.
class Words {
public:
    explicit Words(std::string_view bytes) : bytes_(bytes) {}

    bool Valid() const { return bytes_.size() >= 28 && (Read(0, false) == Magic || Swapped()); }

    // The 32-bit word at offset, or nullopt past the end.
    std::optional<std::uint32_t> At(std::uint64_t offset) const {
        if (offset + 4 > bytes_.size())
            return std::nullopt;
        return Read(offset, Swapped());
    }

    // The string of length bytes at offset, which the catalogue ends by '\0'.
    std::optional<std::string_view> StringAt(std::uint64_t length, std::uint64_t offset) const {
        if (offset + length >= bytes_.size() || bytes_[offset + length] != '\0')
            return std::nullopt;
        return bytes_.substr(offset, length);
    }

private:
    bool Swapped() const { return Read(0, true) == Magic; }

    std::uint32_t Read(std::uint64_t offset, bool swapped) const {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<unsigned char>(bytes_[offset + i]);
            word |= std::uint32_t{byte} << (8 * (swapped ? 3 - i : i));
        }
        return word;
    }

    std::string_view bytes_;
};

// The string that entry index of the table at offset describes.
std::optional<std::string_view> Entry(const Words& words, std::uint32_t table,
                                      std::uint32_t index) {
    const std::uint64_t at = table + std::uint64_t{index} * 8;
    const auto length = words.At(at);
    const auto offset = words.At(at + 4);
    if (!length || !offset)
        return std::nullopt;
    return words.StringAt(*length, *offset);
}

} // namespace

std::optional<Catalogue> Catalogue::Read(std::string_view mo, PluralRule rule) {
    const Words words(mo);
    if (!words.Valid())
        return std::nullopt;
    const auto count = words.At(8);
    const auto originals = words.At(12);
    const auto translations = words.At(16);
    if (!count || !originals || !translations)
        return std::nullopt;
    Catalogue catalogue(rule);
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto original = Entry(words, *originals, i);
        const auto translation = Entry(words, *translations, i);
        if (!original || !translation)
            return std::nullopt;
        // The singular is the key; the header, whose key is empty, is no message.
        const std::string_view singular = original->substr(0, original->find('\0'));
        if (!singular.empty())
            catalogue.messages_.emplace(singular, std::string(*translation) + '\0');
    }
    return catalogue;
}

std::string_view Catalogue::Find(std::string_view message) const {
    const auto found = messages_.find(std::string(message));
    if (found == messages_.end())
        return message;
    return std::string_view(found->second).substr(0, found->second.find('\0'));
}

std::string_view Catalogue::FindPlural(std::string_view singular, std::string_view plural,
                                       unsigned long count) const {
    const auto found = messages_.find(std::string(singular));
    if (found == messages_.end())
        return count == 1 ? singular : plural;
    // The forms follow each other, each ended by '\0'; a form the rule names
    // beyond them falls back to the German.
    std::string_view forms = found->second;
    for (int form = rule_(count); form > 0 && !forms.empty(); --form)
        forms.remove_prefix(forms.find('\0') + 1);
    if (forms.empty())
        return count == 1 ? singular : plural;
    return forms.substr(0, forms.find('\0'));
}

} // namespace farbsuche
