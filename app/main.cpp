// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_guard.h"
#include "window/application_setup.h"
#include "window/main_window.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    auto guard = std::make_unique<farbsuche::DisplayGuard>();
    QApplication app(argc, argv);
    guard.reset();
    farbsuche::SetUpApplication(app);
    farbsuche::MainWindow window;
    window.show();
    return app.exec();
}
