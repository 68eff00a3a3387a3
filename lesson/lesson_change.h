// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/outcome.h"
#include "lesson/answer.h"
#include "lesson/lesson.h"
#include "lesson/lesson_frame.h"

#include <cstddef>
#include <string>

namespace farbsuche {

// How much of a lesson is kept for next time: what a learning platform keeps
// (SCORM 1.2's cmi.suspend_data holds 4096 characters, which UTF-8 bytes never
// undercut).
inline constexpr std::size_t KeptLessonBytes = 4096;

// All a face needs after one change of the lesson, at once: whether the
// change was taken, the frame to draw, the answer step and the lesson kept.
struct LessonChange {
    Outcome outcome;
    LessonFrame frame;
    AnswerFrame answer;
    std::string kept; // KeepLesson at KeptLessonBytes
};

// The lesson as it stands after a change that came to outcome.
// REQUIRES: a search was started.
LessonChange ChangeOf(const Lesson& lesson, Outcome outcome = Outcome::Accept());

} // namespace farbsuche
