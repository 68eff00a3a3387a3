// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the window's comparison of the measures takes, and the longest pause
// of the event loop meanwhile, showing the result included: a timer asks to run
// every millisecond, and the largest gap between its runs is the pause a user
// feels. Then how long "Abbrechen" takes in the middle of a long run, and how
// long closing the window does. Usage: QT_QPA_PLATFORM=offscreen
// compare_responsiveness [RUNS] (searches per measure, by default the window's
// default).
#include "window/compare_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : farbsuche::experiment::DefaultRuns;
    farbsuche::CompareWindow window(nullptr);
    window.SetSettings(runs, farbsuche::experiment::DefaultMaxGenerations, 1);
    window.show();

    QElapsedTimer clock, sinceLastTick;
    qint64 longestPause = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longestPause = std::max(longestPause, sinceLastTick.restart()); });
    QObject::connect(&window, &farbsuche::CompareWindow::Finished, &app, [&] {
        const qint64 elapsed = clock.elapsed();
        longestPause = std::max(longestPause, sinceLastTick.elapsed());
        std::printf("Vergleich, 3 x %d Suchen, höchstens %d Generationen: %lld ms\n"
                    "längste Pause der Ereignisschleife: %lld ms\n",
                    runs, farbsuche::experiment::DefaultMaxGenerations,
                    static_cast<long long>(elapsed), static_cast<long long>(longestPause));
        ticker.stop();
        // A run far too long to finish, ended after a moment by each way out.
        window.SetSettings(farbsuche::experiment::MaxRuns, 1000, 2);
        window.Start();
        QTimer::singleShot(200, &app, [&] {
            clock.restart();
            window.Cancel();
            const qint64 cancelled = clock.elapsed();
            window.Start();
            QTimer::singleShot(200, &app, [&, cancelled] {
                clock.restart();
                window.close();
                std::printf(
                    "Abbrechen mitten im Lauf: %lld ms, Schließen mitten im Lauf: %lld ms\n",
                    static_cast<long long>(cancelled), static_cast<long long>(clock.elapsed()));
                app.quit();
            });
        });
    });
    QTimer::singleShot(100, &app, [&] {
        clock.start();
        sinceLastTick.start();
        ticker.start();
        window.Start();
    });
    return app.exec();
}
