// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays presses on the native lesson and prints what the window shows after
// each, so that the web page's browser tests can compare it with the page.
// Usage: lesson_replay START_VALUE [ACTION…], an action being 1, 2 or 3 (choose
// that option button) or n ("Nächste Generation"). Prints the target, then after
// the start and after each press the generation and the parent, as the window's
// labels show them.
#include "lesson/lesson.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace farbsuche;

namespace {

// The text that the designed control called name shows.
const std::string& Shown(const LessonFrame& frame, const char* name) {
    std::size_t i = 0;
    while (std::strcmp(Form1Controls[i].name, name) != 0)
        ++i;
    return frame.controls[i].text;
}

void Show(const Lesson& lesson) {
    const LessonFrame frame = lesson.Frame();
    std::printf("%s|%s\n", Shown(frame, "Label7").c_str(), Shown(frame, "Label4").c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: lesson_replay STARTWERT [1|2|3|n]…\n");
        return 2;
    }
    Lesson lesson;
    if (const Outcome started = lesson.StartWithText(argv[1]); !started.accepted) {
        std::fprintf(stderr, "lesson_replay: %s\n", started.why.c_str());
        return 2;
    }
    std::printf("%s\n", Shown(lesson.Frame(), "Label3").c_str());
    Show(lesson);
    for (int i = 2; i < argc; ++i) {
        const std::string action = argv[i];
        if (action == "n") {
            lesson.NextGeneration();
            Show(lesson);
        } else {
            lesson.Choose(AllMeasures.at(static_cast<std::size_t>(std::stoi(action) - 1)));
        }
    }
    return 0;
}
