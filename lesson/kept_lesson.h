// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson/lesson.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace farbsuche {

// A lesson kept as a short text, for a learning platform to hand back when the
// pupil comes again: the start value, the runs on the current colour as the
// measures each generation was bred under, the measure chosen, whether the
// scores are shown, and the answer, in records parted by ";" with no line
// break. At most maxBytes long: the oldest runs are left out where all would
// not fit.
std::string KeepLesson(const Lesson& lesson, std::size_t maxBytes);

// Plays a kept lesson into lesson, which then stands where the kept one stood.
// Returns false, and leaves lesson as it was, when kept is no kept lesson.
bool ResumeLesson(Lesson& lesson, std::string_view kept);

} // namespace farbsuche
