// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace farbsuche {

// A language the program speaks: German, the source of every message, and each
// language whose catalogue is built into it.
struct Language {
    std::string code;    // "de", "en", "tr", "uk", "ar"
    std::string ownName; // the language's name in itself: "Deutsch", "English"
    bool rightToLeft;
};

// Every language the program speaks, German first.
std::vector<Language> Languages();

// Whether the language of code is written right to left.
bool WrittenRightToLeft(std::string_view code);

// The first of the preferred language tags ("tr-TR", "en_GB.UTF-8", "uk") that
// the program speaks, by its primary language; German where none is.
std::string ChooseLanguage(const std::vector<std::string>& preferred);

// Speaks the language of code from now on, in every face and every thread, as a
// locale is the process's; German for a code the program does not speak.
void UseLanguage(std::string_view code);

// The code of the language spoken now.
std::string CurrentLanguage();

// Marks message for the catalogue where it is looked up later: xgettext finds it.
constexpr const char* TrNoop(const char* message) {
    return message;
}

// The message in the language spoken now; message is its German text. xgettext
// finds the messages by these names.
std::string Tr(std::string_view message);

// The form that count takes of the message whose German forms are singular and
// plural, by the spoken language's own plural rule.
std::string TrPlural(std::string_view singular, std::string_view plural, unsigned long count);

// count in the form the language gives it of the message with the German
// forms one and many, each with %1 where the count stands: "%1 Lauf".
std::string TrCount(std::string_view one, std::string_view many, long count);

// text with each of %1 to %9 replaced by that value, as Qt's arg() does, so
// that a translation may put them in its own order: "%2 von %1" is as good.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace farbsuche
