/* One step of a player, sent through the X server (the XTEST extension, as xdotool
 * does), and watched there until it is over. Fails (exit 1, a message on stderr) when
 * the step did not happen.
 *
 *   window_step PID TIMEOUT_SECONDS click X Y
 *       moves the pointer to X,Y of the screen and clicks button 1 there.
 *   window_step PID TIMEOUT_SECONDS menu X Y KEY OLD_WINDOW
 *       clicks the menu title at X,Y, waits for its menu to be mapped, presses KEY (a
 *       lower-case letter, the entry's mnemonic) and waits until a new top-level window
 *       of at least 200 x 150 has been mapped and OLD_WINDOW destroyed.
 *
 *   prints: ok wall_ms=<ms> cpu_ms=<ms> ticks=<n> wid=<new window> x=<x> y=<y> w=<w> h=<h>
 *
 * wall_ms runs from the key press (menu) or the button press (click) to the end of the
 * step; cpu_ms is PID's processor time over the same span, summed over the threads that
 * are alive at both ends (schedstat); ticks is the kernel's count for the whole process
 * over it, threads that ended included (/proc/PID/stat, in clock ticks). */
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <dirent.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#define MAX_THREADS 256

static double nowMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

struct Threads {
    int count;
    long tid[MAX_THREADS];
    double ns[MAX_THREADS];
};

static void readThreads(int pid, struct Threads* t)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", pid);
    t->count = 0;
    DIR* dir = opendir(path);
    if (!dir)
        return;
    struct dirent* e;
    while ((e = readdir(dir)) != NULL && t->count < MAX_THREADS) {
        if (e->d_name[0] == '.')
            continue;
        char stat[320];
        snprintf(stat, sizeof stat, "/proc/%d/task/%s/schedstat", pid, e->d_name);
        FILE* f = fopen(stat, "r");
        if (!f)
            continue;
        double ns = 0;
        if (fscanf(f, "%lf", &ns) == 1) {
            t->tid[t->count] = atol(e->d_name);
            t->ns[t->count] = ns;
            ++t->count;
        }
        fclose(f);
    }
    closedir(dir);
}

static double cpuMsBetween(const struct Threads* a, const struct Threads* b)
{
    double sum = 0;
    for (int i = 0; i < b->count; ++i)
        for (int j = 0; j < a->count; ++j)
            if (a->tid[j] == b->tid[i])
                sum += b->ns[i] - a->ns[j];
    return sum / 1e6;
}

// User and system time of the whole process, ended threads included, in clock ticks.
static long processTicks(int pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/stat", pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return 0;
    char line[1024];
    long ticks = 0;
    if (fgets(line, sizeof line, f)) {
        // Fields after the command name, which ends at the last ')': state is field 3,
        // utime 14 and stime 15.
        const char* p = strrchr(line, ')');
        long utime = 0, stime = 0;
        if (p && sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime, &stime) == 2)
            ticks = utime + stime;
    }
    fclose(f);
    return ticks;
}

static xcb_connection_t* c;
static xcb_window_t root;

static void fail(const char* what)
{
    fprintf(stderr, "window_step: %s\n", what);
    exit(1);
}

static void fake(uint8_t type, uint8_t detail, int x, int y)
{
    xcb_void_cookie_t cookie = xcb_test_fake_input_checked(c, type, detail, XCB_CURRENT_TIME, root, x, y, 0);
    xcb_generic_error_t* error = xcb_request_check(c, cookie);
    if (error) {
        free(error);
        fail("the X server refused a fake input event");
    }
}

static void clickAt(int x, int y)
{
    fake(XCB_MOTION_NOTIFY, 0, x, y);
    usleep(30000); /* the program sees the pointer arrive before the button */
    fake(XCB_BUTTON_PRESS, 1, 0, 0);
    fake(XCB_BUTTON_RELEASE, 1, 0, 0);
}

static xcb_keycode_t keycodeOf(xcb_keysym_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, count), NULL);
    if (!map)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    xcb_keycode_t found = 0;
    for (int i = 0; i < count && !found; ++i)
        for (int j = 0; j < map->keysyms_per_keycode; ++j)
            if (syms[i * map->keysyms_per_keycode + j] == keysym) {
                found = (xcb_keycode_t)(setup->min_keycode + i);
                break;
            }
    free(map);
    return found;
}

/* Waits for events until `done` says so or the time is up; returns 1 when done. */
struct Watch {
    int menuMapped;
    xcb_window_t oldWindow;
    int oldDestroyed;
    xcb_window_t newWindow;
    int x, y, w, h;
};

static void handle(xcb_generic_event_t* ev, struct Watch* w)
{
    const int type = ev->response_type & 0x7f;
    if (type == XCB_MAP_NOTIFY) {
        xcb_map_notify_event_t* map = (xcb_map_notify_event_t*)ev;
        if (map->override_redirect) {
            w->menuMapped = 1;
            return;
        }
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, map->window), NULL);
        if (g && g->width >= 200 && g->height >= 150 && map->window != w->oldWindow) {
            w->newWindow = map->window;
            w->x = g->x;
            w->y = g->y;
            w->w = g->width;
            w->h = g->height;
        }
        free(g);
    } else if (type == XCB_DESTROY_NOTIFY) {
        if (((xcb_destroy_notify_event_t*)ev)->window == w->oldWindow)
            w->oldDestroyed = 1;
    }
}

static int waitFor(struct Watch* w, int (*done)(const struct Watch*), double deadline)
{
    struct pollfd pfd = {xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t* ev;
        while ((ev = xcb_poll_for_event(c)) != NULL) {
            handle(ev, w);
            free(ev);
        }
        if (done(w))
            return 1;
        if (xcb_connection_has_error(c))
            return 0;
        const double left = deadline - nowMs();
        if (left <= 0)
            return 0;
        poll(&pfd, 1, (int)left + 1);
    }
}

static int menuShown(const struct Watch* w) { return w->menuMapped; }
static int switched(const struct Watch* w) { return w->newWindow != 0 && w->oldDestroyed; }

int main(int argc, char** argv)
{
    if (argc < 6) {
        fprintf(stderr, "usage: window_step PID TIMEOUT click X Y | menu X Y KEY OLD_WINDOW\n");
        return 2;
    }
    const int pid = atoi(argv[1]);
    const double timeoutMs = atof(argv[2]) * 1000.0;
    const int isMenu = strcmp(argv[3], "menu") == 0;
    if (!isMenu && strcmp(argv[3], "click") != 0)
        fail("unknown step");
    if (isMenu && argc < 8)
        fail("menu needs X Y KEY OLD_WINDOW");
    const int x = atoi(argv[4]);
    const int y = atoi(argv[5]);

    c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c))
        fail("cannot open the display");
    root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_test_get_version_reply_t* version = xcb_test_get_version_reply(c, xcb_test_get_version(c, 2, 1), NULL);
    if (!version)
        fail("the X server has no XTEST extension");
    free(version);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL)); /* selection is live */

    struct Watch w = {};
    struct Threads before, after;
    long ticksBefore = 0;
    const double deadline = nowMs() + timeoutMs;
    double start;
    if (!isMenu) {
        readThreads(pid, &before);
        ticksBefore = processTicks(pid);
        start = nowMs();
        clickAt(x, y);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));
    } else {
        const xcb_keycode_t key = keycodeOf((xcb_keysym_t)(unsigned char)argv[6][0]);
        if (!key)
            fail("no key for that letter");
        w.oldWindow = (xcb_window_t)strtoul(argv[7], NULL, 0);
        clickAt(x, y);
        if (!waitFor(&w, menuShown, deadline))
            fail("the menu did not open");
        readThreads(pid, &before);
        ticksBefore = processTicks(pid);
        start = nowMs();
        fake(XCB_KEY_PRESS, key, 0, 0);
        fake(XCB_KEY_RELEASE, key, 0, 0);
        if (!waitFor(&w, switched, deadline))
            fail(w.newWindow ? "the old window was not destroyed" : "no new window was mapped");
    }
    const double end = nowMs();
    readThreads(pid, &after);
    printf("ok wall_ms=%.3f cpu_ms=%.3f ticks=%ld wid=%u x=%d y=%d w=%d h=%d\n", end - start,
           cpuMsBetween(&before, &after), processTicks(pid) - ticksBefore, w.newWindow, w.x, w.y, w.w, w.h);
    xcb_disconnect(c);
    return 0;
}
