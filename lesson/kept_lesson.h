// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson/lesson.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace farbsuche {

// A lesson kept as a short text, for a learning platform to hand back when the
// pupil comes again: the start value and whether a person chose it (so that
// "Neustart" goes on to do what it did), the runs on the current colour as the
// measures each generation was bred under, the measure chosen, whether the
// scores are shown, whether every measure was tried on a colour, and the
// answer, in records parted by ";" with no line break. Runs are left out,
// oldest first, where all would not fit into maxBytes; the rest always comes
// whole and takes at most MostKeptBytesBesideRuns.
// REQUIRES: a search was started.
std::string KeepLesson(const Lesson& lesson, std::size_t maxBytes);
// The same, with the lesson's Answer() where the caller has it already.
std::string KeepLesson(const Lesson& lesson, const AnswerFrame& step, std::size_t maxBytes);

// The longest start value, and a reason of MaxReasonCharacters characters of
// four bytes each, with the records around them.
inline constexpr std::size_t MostKeptBytesBesideRuns = 1200;

// Plays a kept lesson into lesson, which then stands where the kept one stood.
// Returns false, and leaves lesson as it was, when kept is no kept lesson.
bool ResumeLesson(Lesson& lesson, std::string_view kept);

} // namespace farbsuche
