// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Start-up under a real X server, the whole process: the time from starting
// the program to the server's map of its window, the CPU time of all its
// threads by then, and its peak memory, for the window and for the bare Qt
// window (veldrum_bare_window), started in turns. Each program is stopped at
// its first map. A ratio is the median of the ratios within each round, so
// that a load on the machine that drifts between rounds weighs on both alike.
//
// Run it on an X server where nothing else maps a window and without a window
// manager, which would map frames of its own: a fresh Xvfb. On a busy machine
// pin the server and this program to processors of their own with taskset.
//
// Usage: veldrum_bench_map [ROUNDS]  (default 21)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "timing.h"

namespace {

using veldrum::bench::Clock;
using veldrum::bench::Median;
using veldrum::bench::MsSince;

struct Start {
    double wallMs;
    double cpuMs;
    double peakKiB;
};

// The run time of every thread, from the scheduler's own account in ns.
double CpuMs(pid_t pid) {
    double ms = 0;
    std::error_code error;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "schedstat");
        double ns = 0;
        if (stat >> ns) {
            ms += ns / 1e6;
        }
    }
    return ms;
}

double PeakKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atof(line.c_str() + 6);
        }
    }
    return 0;
}

enum class Outcome { Mapped, Ended, TimedOut };

Outcome WaitForMap(xcb_connection_t* connection, pid_t pid, Clock::time_point deadline) {
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool map = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (map) {
                return Outcome::Mapped;
            }
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return Outcome::Ended;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection)) {
            return Outcome::TimedOut;
        }
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(std::min<long>(left.count(), 100)));
    }
}

std::optional<Start> StartOnce(xcb_connection_t* connection, const char* program) {
    // A round trip first, so that no map from before is taken for this one.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        std::free(event);
    }
    const auto begin = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Qt's notes (a missing runtime directory) would bury the results.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (null > STDERR_FILENO) {
            close(null);
        }
        char* const arguments[] = {const_cast<char*>(program), nullptr};
        execv(program, arguments);
        _exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        return std::nullopt;
    }
    const Outcome outcome = WaitForMap(connection, pid, begin + std::chrono::seconds(30));
    const double wall = MsSince(begin);
    if (outcome == Outcome::Ended) {
        std::fprintf(stderr, "%s ended before it mapped a window\n", program);
        return std::nullopt;
    }
    kill(pid, SIGSTOP);
    const Start start{wall, CpuMs(pid), PeakKiB(pid)};
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (outcome == Outcome::TimedOut) {
        std::fprintf(stderr, "%s mapped no window in 30 s\n", program);
        return std::nullopt;
    }
    return start;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    // The programs draw on this server, whatever platform the caller's
    // environment names (the tests name offscreen).
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("veldrum_bench_map: no X server to connect to (DISPLAY)\n", stderr);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);

    const char* const programs[] = {VELDRUM_PROGRAM, VELDRUM_BARE_WINDOW};
    std::vector<double> wall[2], cpu[2], peak[2], wallRatio, cpuRatio;
    for (int r = 0; r < rounds; ++r) {
        Start starts[2]{};
        for (int kind = 0; kind < 2; ++kind) {
            const std::optional<Start> start = StartOnce(connection, programs[kind]);
            if (!start) {
                return 1;
            }
            starts[kind] = *start;
            wall[kind].push_back(start->wallMs);
            cpu[kind].push_back(start->cpuMs);
            peak[kind].push_back(start->peakKiB);
        }
        wallRatio.push_back(starts[0].wallMs / starts[1].wallMs);
        cpuRatio.push_back(starts[0].cpuMs / starts[1].cpuMs);
    }
    xcb_disconnect(connection);

    std::printf("X server, %d rounds of each (medians; ratios within each round)\n", rounds);
    std::printf("start-up to first map: window %.1f ms, bare %.1f ms, ratio %.3f (goal 1.05)\n",
                Median(wall[0]), Median(wall[1]), Median(wallRatio));
    std::printf("CPU time to first map: window %.1f ms, bare %.1f ms, ratio %.3f\n", Median(cpu[0]),
                Median(cpu[1]), Median(cpuRatio));
    std::printf("peak memory:           window %.0f KiB, bare %.0f KiB, ratio %.3f (goal 1.05)\n",
                Median(peak[0]), Median(peak[1]), Median(peak[0]) / Median(peak[1]));
    return 0;
}
