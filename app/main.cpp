// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_guard.h"
#include "app/program_options.h"
#include "experiment/command_line.h"
#include "experiment/report_file.h"
#include "window/application_setup.h"
#include "window/form1.h"
#include "window/main_window.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Writes text to standard output; 0 when it got there, 1 when not.
int Say(std::string_view text) {
    return farbsuche::experiment::WriteReport("-", text).ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Read before Qt, so that --help and a bad value need no display.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const farbsuche::ParsedProgramOptions parsed = farbsuche::ParseProgramOptions(arguments);
    if (parsed.error) {
        std::fprintf(stderr, "farbsuche: %s\n", parsed.error->c_str());
        return 2;
    }
    if (parsed.options.help)
        return Say(farbsuche::ProgramUsage());
    if (parsed.options.version)
        return Say(farbsuche::experiment::VersionText("farbsuche", FARBSUCHE_VERSION));

    // Fontconfig reads the desktop's font configuration and caches while Qt
    // connects to the display, instead of when the window first measures its text.
    const std::jthread fontConfiguration(FcInit);
    auto guard = std::make_unique<farbsuche::DisplayGuard>();
    QApplication app(argc, argv);
    guard.reset();
    farbsuche::SetUpApplication(app);
    farbsuche::MainWindow window(farbsuche::experiment::ReadableStartValueFromClock,
                                 parsed.options.seed);
    window.show();
    return app.exec();
}
