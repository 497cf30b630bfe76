// Starts a program and reports when its windows are first painted, as the X
// server itself sees it: the DAMAGE extension reports the first drawing into
// a window, the moment the picture lands in the screen's frame buffer. Qt
// creates its windows without a background, so mapping one draws nothing;
// the first damage is the first frame that the program puts on the screen.
// The program is watched from outside; it needs no timing code of its own.
//
//   first-paint [--title TITLE] [--leave-running] [--trace] [--timeout S] -- program [args...]
//
// Prints, times in milliseconds since just before the program was started
// and as CLOCK_MONOTONIC nanoseconds (to compare with other clocks):
//   start <ns>
//   pid <pid>
//   paint <ms> <ns> <W>x<H> <x>,<y> <w>x<h> <title>    the first paint of each of the program's
//                                                      windows: window size, painted area, caption
//   damage ...                                         every later one, with --trace
// It ends once a window titled TITLE (any window without --title) has been
// painted, and ends the program then unless --leave-running is given.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>

namespace {

struct Options {
    std::string title;
    bool leaveRunning = false;
    bool trace = false;
    int timeoutS = 30;
    char **program = nullptr;
};

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

[[noreturn]] void usage()
{
    std::fputs("usage: first-paint [--title TITLE] [--leave-running] [--trace] [--timeout S] -- program [args...]\n",
               stderr);
    std::exit(2);
}

Options parse(int argc, char *argv[])
{
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string arg = argv[i];
        if (arg == "--title" && i + 1 < argc)
            options.title = argv[++i];
        else if (arg == "--leave-running")
            options.leaveRunning = true;
        else if (arg == "--trace")
            options.trace = true;
        else if (arg == "--timeout" && i + 1 < argc)
            options.timeoutS = std::atoi(argv[++i]);
        else
            usage();
    }
    if (i + 1 >= argc)
        usage();
    options.program = argv + i + 1;
    return options;
}

using Reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *x, const char *name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Reply property(xcb_connection_t *x, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    return Reply(xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, 1024), nullptr), &std::free);
}

// Whose window it is and what it is called; asked only after its first
// paint has been timed.
struct WindowFacts {
    pid_t pid = 0;
    std::string title;
};

WindowFacts factsOf(xcb_connection_t *x, xcb_window_t window)
{
    static const xcb_atom_t netWmPid = atom(x, "_NET_WM_PID");
    static const xcb_atom_t netWmName = atom(x, "_NET_WM_NAME");
    static const xcb_atom_t utf8 = atom(x, "UTF8_STRING");
    WindowFacts facts;
    if (Reply pid = property(x, window, netWmPid, XCB_ATOM_CARDINAL);
        pid && xcb_get_property_value_length(pid.get()) == 4)
        facts.pid = pid_t(*static_cast<std::uint32_t *>(xcb_get_property_value(pid.get())));
    if (Reply name = property(x, window, netWmName, utf8); name)
        facts.title.assign(static_cast<const char *>(xcb_get_property_value(name.get())),
                           std::size_t(xcb_get_property_value_length(name.get())));
    return facts;
}

pid_t start(char **program)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(program[0], program);
        std::perror(program[0]);
        _exit(127);
    }
    return pid;
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    const Options options = parse(argc, argv);
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("first-paint: cannot open the display\n", stderr);
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fputs("first-paint: the X server has no DAMAGE extension\n", stderr);
        return 2;
    }
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(x);

    // Every window made at the top of the screen from now on is watched.
    const std::int64_t startNs = monotonicNs();
    const pid_t pid = start(options.program);
    std::printf("start %lld\npid %d\n", static_cast<long long>(startNs), int(pid));
    std::fflush(stdout);

    std::map<xcb_window_t, WindowFacts> painted;
    const std::int64_t deadlineNs = startNs + std::int64_t(options.timeoutS) * 1000000000;
    const auto msSinceStart = [startNs](std::int64_t ns) { return double(ns - startNs) / 1e6; };
    pollfd connection{xcb_get_file_descriptor(x), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t *event = xcb_poll_for_event(x);
        if (!event) {
            if (xcb_connection_has_error(x))
                break;
            const int left = int((deadlineNs - monotonicNs()) / 1000000);
            if (left <= 0 || waitpid(pid, nullptr, WNOHANG) == pid)
                break;
            poll(&connection, 1, std::min(left, 100));
            continue;
        }
        const std::int64_t nowNs = monotonicNs();
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            xcb_damage_create(x, xcb_generate_id(x), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
            continue;
        }
        if (type != damage->first_event + XCB_DAMAGE_NOTIFY)
            continue;
        const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event);
        const bool first = !painted.count(notify->drawable);
        if (first)
            painted[notify->drawable] = factsOf(x, notify->drawable);
        const WindowFacts &facts = painted[notify->drawable];
        if (facts.pid != pid)
            continue;
        std::printf("%s %.3f %lld %dx%d %d,%d %dx%d %s\n", first ? "paint" : "damage", msSinceStart(nowNs),
                    static_cast<long long>(nowNs), notify->geometry.width, notify->geometry.height, notify->area.x,
                    notify->area.y, notify->area.width, notify->area.height, facts.title.c_str());
        std::fflush(stdout);
        if (options.trace) // the next drawing into it is reported again
            xcb_damage_subtract(x, notify->damage, XCB_NONE, XCB_NONE);
        xcb_flush(x);
        if (first && (options.title.empty() || facts.title == options.title) && !options.trace) {
            if (!options.leaveRunning)
                endProgram(pid);
            xcb_disconnect(x);
            return 0;
        }
    }
    std::fputs("first-paint: the window was not painted\n", stderr);
    if (waitpid(pid, nullptr, WNOHANG) == 0)
        endProgram(pid);
    xcb_disconnect(x);
    return 1;
}
