// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports how long it takes from exec until its top-level window of a given
// size is mapped and until the program first paints into it, and how much resident memory it
// holds a moment after the mapping.
//
// The X server tells us of both moments, so no polling interval enters the figures: we listen
// for CreateNotify and MapNotify on the root window before the program starts, and put a DAMAGE
// object on every top-level window as soon as it is created, before anything can draw into it.
//
//   guard_map_timer WIDTH HEIGHT SETTLE_MS PROGRAM [ARGS...]
//
// prints one line: milliseconds to the mapping and to the first paint; VmRSS, RssAnon and RssFile
// in KiB, read from /proc SETTLE_MS after the mapping; and the milliseconds the program's threads
// had run on a CPU when the mapping was reported. That last figure leaves out the time spent
// waiting for a CPU, so it holds steady on a busy machine. The program is then ended with
// SIGTERM.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGiveUpAfter = std::chrono::seconds(30);

// The resident-memory lines of /proc/PID/status, in KiB.
std::map<std::string, long> ResidentKib(pid_t pid) {
    std::map<std::string, long> kib;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string key = line.substr(0, colon);
        if (key == "VmRSS" || key.rfind("Rss", 0) == 0) {
            kib[key] = std::strtol(line.c_str() + colon + 1, nullptr, 10);
        }
    }
    return kib;
}

// The time all threads of the process have run on a CPU, from /proc/PID/task/*/schedstat.
std::chrono::nanoseconds CpuTime(pid_t pid) {
    std::chrono::nanoseconds total{0};
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long ns = 0;
        if (schedstat >> ns) total += std::chrono::nanoseconds(ns);
    }
    return total;
}

// Waits up to the deadline for an X event; false when none came or the program has ended.
bool NextEvent(Display* display, pid_t child, Clock::time_point deadline, XEvent& event) {
    while (XPending(display) == 0) {
        if (waitpid(child, nullptr, WNOHANG) == child) return false;
        if (Clock::now() >= deadline) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        // A short slice, so that a program that dies without a window is noticed.
        poll(&fd, 1, 50);
    }
    XNextEvent(display, &event);
    return true;
}

// Some top-level windows cannot carry a DAMAGE object (Wine makes input-only ones) or are gone
// before we ask about them; such requests fail harmlessly, so their errors do not end the timer.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const auto settle = std::chrono::milliseconds(std::atoi(argv[3]));

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    // The child stamps the time right before exec, into memory the parent can read.
    void* shared = mmap(nullptr, sizeof(Clock::time_point), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return 2;
    auto* started = static_cast<Clock::time_point*>(shared);
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        close(ConnectionNumber(display));
        *started = Clock::now();
        execv(argv[4], argv + 4);
        std::perror(argv[4]);
        _exit(127);
    }

    const auto deadline = Clock::now() + kGiveUpAfter;
    std::optional<Window> shown;
    std::optional<Clock::time_point> mappedAt;
    std::optional<Clock::time_point> paintedAt;
    std::chrono::nanoseconds cpuAtMapping{0};
    XEvent event;
    while (!paintedAt && NextEvent(display, child, deadline, event)) {
        const auto now = Clock::now();
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && !shown) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) != 0 &&
                attributes.width == width && attributes.height == height) {
                shown = event.xmap.window;
                mappedAt = now;
                cpuAtMapping = CpuTime(child);
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (shown && damage.drawable == *shown) {
                paintedAt = now;
            } else {
                // Drawing before the mapping is not what the user sees: wait for the next.
                XDamageSubtract(display, damage.damage, None, None);
            }
        }
    }
    if (!paintedAt) {
        std::fprintf(stderr, "%s: no %dx%d window was %s\n", argv[4], width, height,
                     mappedAt ? "painted" : "mapped");
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }

    std::this_thread::sleep_until(*mappedAt + settle);
    auto kib = ResidentKib(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);

    std::printf("%.3f %.3f %ld %ld %ld %.3f\n", Milliseconds(*mappedAt - *started),
                Milliseconds(*paintedAt - *started), kib["VmRSS"], kib["RssAnon"], kib["RssFile"],
                Milliseconds(cpuAtMapping));
    return 0;
}
