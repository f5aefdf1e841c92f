/* Starts a program and reports how long after its start its first top-level window was
 * mapped on the X display, measured from before the fork. The program is left running.
 *
 *   map_watch TIMEOUT_SECONDS PROGRAM [ARGS...]
 *   prints: map_ms=<ms> pid=<pid> wid=<window> x=<x> y=<y> w=<width> h=<height> cpu_ms=<ms>
 *
 * One connection selects the root window's structure events before the program starts,
 * so the map is seen as the server performs it, without polling. Small and
 * override-redirect windows (menus, tooltips, a splash is bigger) are not counted. */
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: map_watch TIMEOUT_SECONDS PROGRAM [ARGS...]\n");
        return 2;
    }
    const double timeoutMs = atof(argv[1]) * 1000.0;
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "map_watch: cannot open the display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL)); /* selection is live */

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        /* The program's output goes where map_watch's errors go, never into the report. */
        dup2(2, 1);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    if (pid < 0)
        return 2;

    struct pollfd pfd = {xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t* ev;
        while ((ev = xcb_poll_for_event(c)) != NULL) {
            if ((ev->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const double mapped = nowMs();
                xcb_map_notify_event_t* map = (xcb_map_notify_event_t*)ev;
                xcb_get_geometry_reply_t* g =
                    xcb_get_geometry_reply(c, xcb_get_geometry(c, map->window), NULL);
                if (!map->override_redirect && g && g->width >= 200 && g->height >= 150) {
                    /* The program's processor time so far, all its threads, ended ones too
                       (a start-up helper thread may be gone by now); -1 where unreadable. */
                    double cpu = -1;
                    clockid_t clock;
                    struct timespec used;
                    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &used) == 0)
                        cpu = used.tv_sec * 1e3 + used.tv_nsec / 1e6;
                    printf("map_ms=%.3f pid=%d wid=%u x=%d y=%d w=%d h=%d cpu_ms=%.3f\n", mapped - start,
                           (int)pid, map->window, g->x, g->y, g->width, g->height, cpu);
                    free(g);
                    free(ev);
                    xcb_disconnect(c);
                    return 0;
                }
                free(g);
            }
            free(ev);
        }
        if (xcb_connection_has_error(c))
            break;
        const double left = timeoutMs - (nowMs() - start);
        if (left <= 0)
            break;
        poll(&pfd, 1, (int)left + 1);
    }
    fprintf(stderr, "map_watch: no window from %s\n", argv[2]);
    kill(pid, SIGKILL);
    return 1;
}
