// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogues here are the hand-written English and Arabic ones beside this
// file, compiled by msgfmt; every expected text is written out from them.
#include "translation/catalogue.h"
#include "translation/embedded_catalogues.h"
#include "translation/translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace farbsuche {
namespace {

// Every test leaves the program speaking German, as it starts.
class Translation : public testing::Test {
protected:
    // The current language is one setting for the whole process, so without this reset a test that
    // switches to Arabic or English would change what every following test gets from Tr and
    // TrPlural.
    void TearDown() override { UseLanguage("de"); }
};

// German is the language of the source texts, so Tr hands its argument back unchanged and TrPlural
// takes the first text only for a count of 1; 0 already takes the second.
TEST_F(Translation, GermanNeedsNoCatalogueAndIsSpokenAtFirst) {
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_EQ(Tr("Nächste Generation"), "Nächste Generation");
    EXPECT_EQ(TrPlural("ein Lauf", "viele Läufe", 1), "ein Lauf");
    EXPECT_EQ(TrPlural("ein Lauf", "viele Läufe", 0), "viele Läufe");
}

// The order is checked by index: German first, then Arabic, then English. Each own name is written
// in that language, and only Arabic is marked right to left.
TEST_F(Translation, EachLanguageNamesItselfAndItsDirection) {
    const std::vector<Language> languages = Languages();
    ASSERT_EQ(languages.size(), 3u);
    EXPECT_EQ(languages[0].code, "de");
    EXPECT_EQ(languages[0].ownName, "Deutsch");
    EXPECT_FALSE(languages[0].rightToLeft);
    EXPECT_EQ(languages[1].code, "ar");
    EXPECT_EQ(languages[1].ownName, "العربية");
    EXPECT_TRUE(languages[1].rightToLeft);
    EXPECT_EQ(languages[2].code, "en");
    EXPECT_EQ(languages[2].ownName, "English");
    EXPECT_FALSE(languages[2].rightToLeft);
    EXPECT_TRUE(WrittenRightToLeft("ar"));
    EXPECT_FALSE(WrittenRightToLeft("en"));
    EXPECT_FALSE(WrittenRightToLeft("de"));
}

// Each list is tried in order and the first entry whose language is spoken wins. Region, codeset
// and modifier are dropped (en_GB.UTF-8, en@euro), case and hyphen don't matter (AR-eg), and "C"
// is passed over. A list with nothing spoken, or an empty list, gives German.
TEST_F(Translation, ChoosesTheFirstPreferredLanguageSpokenElseGerman) {
    struct Case {
        std::vector<std::string> preferred;
        const char* chosen;
    };
    const Case cases[] = {
        {{"en_GB.UTF-8"}, "en"},
        {{"fr-FR", "AR-eg"}, "ar"},
        {{"de_AT", "en"}, "de"},
        {{"fr", "it"}, "de"},
        {{}, "de"},
        {{"en@euro"}, "en"},
        {{"C", "en-US"}, "en"},
    };
    // The cases have no names, so the list's size is printed to tell which one failed.
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLanguage(c.preferred), c.chosen) << c.preferred.size();
}

TEST_F(Translation, SpeaksTheChosenLanguageWithItsOwnPluralForms) {
    UseLanguage("ar");
    EXPECT_EQ(CurrentLanguage(), "ar");
    EXPECT_EQ(Tr("Nächste Generation"), "الجيل التالي");
    // A text the catalogue lacks stays German rather than coming back empty.
    EXPECT_EQ(Tr("Nicht übersetzt"), "Nicht übersetzt");
    // The counts reach each of the catalogue's six forms. 103 takes the same form as 3 to 10, so
    // that form goes by the last two digits, while 102 does not take the form of 2.
    const std::pair<unsigned long, const char*> forms[] = {
        {0, "لا جولات"},     {1, "جولة واحدة"},   {2, "جولتان"},       {3, "جولات قليلة"},
        {10, "جولات قليلة"}, {11, "جولات كثيرة"}, {99, "جولات كثيرة"}, {100, "مئة جولة"},
        {102, "مئة جولة"},   {103, "جولات قليلة"}};
    for (const auto& [count, form] : forms)
        EXPECT_EQ(TrPlural("ein Lauf", "viele Läufe", count), form) << count;

    UseLanguage("en");
    EXPECT_EQ(Tr("Nächste Generation"), "Next generation");
    // TrCount chooses the form by the count and then puts the count where %1 stands, so 7 takes
    // the plural form and becomes "7 runs".
    EXPECT_EQ(TrCount("%1 Lauf", "%1 Läufe", 1), "1 run");
    EXPECT_EQ(TrCount("%1 Lauf", "%1 Läufe", 7), "7 runs");
    EXPECT_EQ(TrPlural("ein Lauf", "viele Läufe", 1), "one run");
    EXPECT_EQ(TrPlural("ein Lauf", "viele Läufe", 2), "many runs");
}

// An unknown code does not keep the language before it; it falls back to German.
TEST_F(Translation, ALanguageNotSpokenIsGerman) {
    UseLanguage("ar");
    UseLanguage("fr");
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_EQ(Tr("Nächste Generation"), "Nächste Generation");
}

// %1, %2 and so on name the values by position from 1, so a translation may put them in another
// order or use one twice.
TEST(Fill, PutsEachValueWhereItsNumberStandsInAnyOrder) {
    EXPECT_EQ(Fill("%1 von %2 Suchen", {"3", "10"}), "3 von 10 Suchen");
    EXPECT_EQ(Fill("%2 of %1", {"10", "3"}), "3 of 10");
    EXPECT_EQ(Fill("%1 und %1", {"a"}), "a und a");
    // What names no value stays as written: a percent sign, %0, a missing %3.
    EXPECT_EQ(Fill("100 % und %0, %3 %", {"x", "y"}), "100 % und %0, %3 %");
    EXPECT_EQ(Fill("%", {"x"}), "%");
}

// The compiled English catalogue's bytes, to be spoilt.
std::string EnglishBytes() {
    // Empty when no embedded catalogue has the code "en"; the catalogue tests assert on that
    // before they use the bytes.
    for (const EmbeddedCatalogue& catalogue : EmbeddedCatalogues()) {
        if (catalogue.code == "en")
            return std::string(catalogue.mo);
    }
    return {};
}

// The plural rule handed to Catalogue::Read: form 0 for exactly one, form 1 for every other count.
int Germanic(unsigned long n) {
    return n != 1;
}

TEST(Catalogue, ReadsACompiledCatalogueInEitherByteOrder) {
    const std::string bytes = EnglishBytes();
    ASSERT_FALSE(bytes.empty());
    const auto read = Catalogue::Read(bytes, Germanic);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Find("Nächste Generation"), "Next generation");

    // The same catalogue as a big-endian machine writes it: every word turned.
    std::string turned = bytes;
    // Reads the 32-bit little-endian word at offset at from the untouched bytes, the order in
    // which the compiled catalogue stores it.
    const auto word = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    // The header words at 8, 12 and 16 give the number of messages and the offsets of the table of
    // originals and the table of translations.
    const std::uint32_t count = word(8), originals = word(12), translations = word(16);
    // The seven header words, from the magic number at 0 to the word at 24.
    std::vector<std::size_t> words = {0, 4, 8, 12, 16, 20, 24};
    // Each table entry is a length and an offset, two words, so a table of count entries holds 2 *
    // count words.
    for (std::uint32_t i = 0; i < 2 * count; ++i) {
        words.push_back(originals + 4 * i);
        words.push_back(translations + 4 * i);
    }
    // Only these numbers are turned; the strings they point at are plain bytes and stay as they
    // are.
    for (std::size_t at : words)
        std::reverse(turned.begin() + at, turned.begin() + at + 4);
    const auto big = Catalogue::Read(turned, Germanic);
    ASSERT_TRUE(big.has_value());
    // With the Germanic rule 3 takes form 1, so "many runs" comes out only if the reader also
    // turned the lengths and offsets of the translation table.
    EXPECT_EQ(big->FindPlural("ein Lauf", "viele Läufe", 3), "many runs");
}

TEST(Catalogue, RefusesBytesThatAreNoCatalogueOrPointOutsideIt) {
    const std::string bytes = EnglishBytes();
    std::string wrongMagic = bytes;
    wrongMagic[0] = 'x';
    std::string pastTheEnd = bytes;
    // The count is stored little-endian, so its lowest byte is the one at offset 8.
    pastTheEnd[8] = '\x7f'; // 127 messages, whose table runs out of the bytes
    // In turn: no bytes at all; 27 bytes, one short of the seven-word header; the catalogue cut by
    // its last byte; a wrong magic number; and a message table that runs out of the bytes.
    const std::string cases[] = {"", bytes.substr(0, 27), bytes.substr(0, bytes.size() - 1),
                                 wrongMagic, pastTheEnd};
    for (const std::string& spoilt : cases)
        EXPECT_FALSE(Catalogue::Read(spoilt, Germanic).has_value()) << spoilt.size();
}

} // namespace
} // namespace farbsuche
