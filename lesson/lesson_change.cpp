// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lesson_change.h"

#include "lesson/kept_lesson.h"

#include <utility>

namespace farbsuche {

// The answer step once: it reads every colour's whole history.
LessonChange ChangeOf(const Lesson& lesson, Outcome outcome) {
    AnswerFrame answer = lesson.Answer();
    std::string kept = KeepLesson(lesson, answer, KeptLessonBytes);
    return {std::move(outcome), lesson.Frame(), std::move(answer), std::move(kept)};
}

} // namespace farbsuche
