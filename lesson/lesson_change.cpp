// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lesson_change.h"

#include "lesson/kept_lesson.h"

#include <utility>

namespace farbsuche {

LessonChange ChangeOf(const Lesson& lesson, Outcome outcome) {
    return {std::move(outcome), lesson.Frame(), lesson.Answer(),
            KeepLesson(lesson, KeptLessonBytes)};
}

} // namespace farbsuche
