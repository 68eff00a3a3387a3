// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/form1.h"

#include <QString>

namespace farbsuche::testing {

// Compares everything the window shows with its search: the background and the
// captions on it, the target's and the parent's text, the count, every panel's
// colour and the face (which controls are shown). Returns the first disagreement,
// or "" when the window shows exactly its search.
std::string WhatDisagrees(const Form1& form);

} // namespace farbsuche::testing
