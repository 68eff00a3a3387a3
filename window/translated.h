// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "translation/translation.h"

#include <QString>

namespace farbsuche {

// The catalogue's message in the language spoken now, as Qt shows text.
inline QString Translated(const char* message) {
    return QString::fromStdString(Tr(message));
}

} // namespace farbsuche
