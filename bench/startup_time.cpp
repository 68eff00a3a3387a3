// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a program takes from its start until its first frame is on the X
// display, beside a bare Qt window with one button, in alternating runs on the
// same display. Seen from outside: the server tells when the program maps its
// first top-level window, and the time ends when the window's top-left corner
// shows the desktop's window colour, which the menu bar and the bare window
// both paint there.
// Usage: startup_time PROGRAM [RUNS]   (DISPLAY must name an X server; use
// bench/startup_time.sh, which starts one of its own.)
#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

int RunBareWindow(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("Knopf"), &window));
    window.show();
    return app.exec();
}

std::uint32_t PixelAt(xcb_connection_t* x, xcb_window_t window, int16_t left, int16_t top) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, left, top, 1, 1, ~0u), nullptr);
    std::uint32_t pixel = 0;
    if (image && xcb_get_image_data_length(image) >= 4)
        std::memcpy(&pixel, xcb_get_image_data(image), 4);
    std::free(image);
    return pixel & 0xffffff;
}

// Starts command and returns the milliseconds until it has painted that colour at
// the top left of its first top-level window; the command is ended afterwards.
double MillisecondsToFirstFrame(xcb_connection_t* x, std::uint32_t painted, char* const command[]) {
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, command[0], nullptr, nullptr, command, environ) != 0) {
        std::perror(command[0]);
        std::exit(1);
    }
    xcb_window_t window = XCB_NONE;
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
        std::free(event);
        if (window != XCB_NONE)
            break;
    }
    while (PixelAt(x, window, 2, 2) != painted)
        usleep(200);
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return elapsed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return (values[(n - 1) / 2] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return RunBareWindow(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: startup_time PROGRAMM [LÄUFE]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 61;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    const std::uint32_t painted = QApplication::palette().color(QPalette::Window).rgb() & 0xffffff;
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "startup_time: kein X-Server unter DISPLAY\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    char bareFlag[] = "--bare";
    char* const bare[] = {argv[0], bareFlag, nullptr};
    char* const program[] = {argv[1], nullptr};
    std::vector<double> bareTimes, programTimes;
    for (int run = 0; run < runs; ++run) {
        bareTimes.push_back(MillisecondsToFirstFrame(x, painted, bare));
        programTimes.push_back(MillisecondsToFirstFrame(x, painted, program));
        std::printf("Lauf %d: bloßes Fenster %.1f ms, Programm %.1f ms\n", run + 1,
                    bareTimes.back(), programTimes.back());
    }
    const double bareMedian = Median(bareTimes), programMedian = Median(programTimes);
    std::printf("Median aus %d Läufen: bloßes Fenster %.1f ms, Programm %.1f ms, Verhältnis %.2f\n",
                runs, bareMedian, programMedian, programMedian / bareMedian);
    xcb_disconnect(x);
    return 0;
}
