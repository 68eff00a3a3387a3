// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs 100,000 generations through the window, pressing its buttons as a person
// would, and prints the resident memory after 1,000 and after 100,000 of them.
// Usage: QT_QPA_PLATFORM=offscreen window_memory
#include "window/form1.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

void Click(farbsuche::Form1& form, const char* name) {
    const QPoint place = form.findChild<QWidget*>(QString::fromLatin1(name))->geometry().center();
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, place);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    farbsuche::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    std::mt19937 chance(1);
    const char* options[] = {"Option1", "Option2", "Option3"};
    long generations = 1; // the window bred the first when it opened
    for (const long checkpoint : {1'000L, 100'000L}) {
        while (generations < checkpoint) {
            if (chance() % 50 == 0)
                Click(form, options[chance() % 3]);
            Click(form, form.Search().IsFound() ? "Command1" : "Command3");
            ++generations;
        }
        std::printf("after %6ld generations: %ld KiB resident\n", generations, ResidentKiB());
    }
    return 0;
}
