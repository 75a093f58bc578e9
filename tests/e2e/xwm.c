/* What a window manager does, seen from the X server ($DISPLAY):
 *
 *   xwm managed
 *       exits 0 when a window manager runs: some client holds the redirection of the root
 *       window's substructure, which is what makes it the window manager (ICCCM 4), whether or
 *       not it speaks the EWMH; 1 when none does.
 *
 *   xwm shown [--title T] [--timeout MS] X,Y,RRGGBB... -- PROGRAM [ARGS]
 *       starts PROGRAM and prints "shown_ms=N": the milliseconds from its start until a window
 *       titled T (default ORVEX) is viewable - mapped, and its frame too - and shows the given
 *       colours at the given points of the window; then ends the program. Exits 1 when that does
 *       not happen in time (default 20 s) or the program ends first.
 *
 * The window is found as the program creates it, a child of the root, before any window manager
 * puts it into a frame of its own; its title and pixels are read from it wherever it then lies.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define MAX_POINTS 8
#define MAX_WINDOWS 256

struct point {
    int x, y;
    unsigned rgb;
};

static int x_error_seen;

static int on_x_error(Display* dpy, XErrorEvent* ev)
{
    (void)dpy;
    x_error_seen = ev->error_code ? ev->error_code : -1;
    return 0;
}

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static void sleep_us(long us)
{
    struct timespec ts = {us / 1000000, (us % 1000000) * 1000};
    while (nanosleep(&ts, &ts) == -1 && errno == EINTR) {
    }
}

static int managed(Display* dpy)
{
    /* The root's attributes give the union of every client's event mask on it; the client that
     * selected SubstructureRedirect there is the window manager. Only read: selecting it here to
     * see whether that fails would hold the redirection for a moment, and a window manager
     * starting in that moment would find it taken and give up. */
    XWindowAttributes root;
    if (!XGetWindowAttributes(dpy, DefaultRootWindow(dpy), &root))
        return 1;
    return (root.all_event_masks & SubstructureRedirectMask) ? 0 : 1;
}

/* The window's title, from _NET_WM_NAME (UTF-8) or else WM_NAME; 1 when it is `title`. */
static int titled(Display* dpy, Window w, const char* title)
{
    static Atom net_wm_name, utf8;
    if (!net_wm_name) {
        net_wm_name = XInternAtom(dpy, "_NET_WM_NAME", False);
        utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    }
    Atom type;
    int format, same = 0;
    unsigned long count, after;
    unsigned char* data = NULL;
    x_error_seen = 0;
    if (XGetWindowProperty(dpy, w, net_wm_name, 0, 256, False, utf8, &type, &format, &count, &after,
                           &data)
            == Success
        && data && type == utf8) {
        same = strlen(title) == count && !memcmp(data, title, count);
        XFree(data);
        return same && !x_error_seen;
    }
    if (data)
        XFree(data);
    char* name = NULL;
    if (XFetchName(dpy, w, &name) && name) {
        same = !strcmp(name, title);
        XFree(name);
    }
    return same && !x_error_seen;
}

static unsigned channel(unsigned long pixel, unsigned long mask)
{
    if (!mask)
        return 0;
    const int shift = __builtin_ctzl(mask);
    return (unsigned)(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

/* 1 when the window is viewable and every point shows its colour. */
static int shows(Display* dpy, Window w, const struct point* points, int npoints)
{
    XWindowAttributes attrs;
    x_error_seen = 0;
    if (!XGetWindowAttributes(dpy, w, &attrs) || x_error_seen || attrs.map_state != IsViewable)
        return 0;
    int all = 1;
    for (int i = 0; i < npoints && all; ++i) {
        XImage* img = XGetImage(dpy, w, points[i].x, points[i].y, 1, 1, AllPlanes, ZPixmap);
        XSync(dpy, False);
        if (!img || x_error_seen) {
            all = 0;
        } else {
            const unsigned long px = XGetPixel(img, 0, 0);
            const unsigned rgb = channel(px, img->red_mask ? img->red_mask : 0xff0000) << 16
                                 | channel(px, img->green_mask ? img->green_mask : 0xff00) << 8
                                 | channel(px, img->blue_mask ? img->blue_mask : 0xff);
            all = rgb == points[i].rgb;
        }
        if (img)
            XDestroyImage(img);
    }
    return all;
}

static int usage(void)
{
    fprintf(stderr,
            "usage: xwm managed\n"
            "       xwm shown [--title T] [--timeout MS] X,Y,RRGGBB... -- PROGRAM [ARGS]\n");
    return 2;
}

static int shown(Display* dpy, int argc, char** argv)
{
    const char* title = "ORVEX";
    double timeout_ms = 20000;
    struct point points[MAX_POINTS];
    int npoints = 0, i;
    for (i = 0; i < argc; ++i) {
        if (!strcmp(argv[i], "--")) {
            ++i;
            break;
        } else if (!strcmp(argv[i], "--title") && i + 1 < argc) {
            title = argv[++i];
        } else if (!strcmp(argv[i], "--timeout") && i + 1 < argc) {
            timeout_ms = atof(argv[++i]);
        } else {
            struct point p;
            if (npoints == MAX_POINTS || sscanf(argv[i], "%d,%d,%x", &p.x, &p.y, &p.rgb) != 3)
                return usage();
            points[npoints++] = p;
        }
    }
    if (i >= argc || npoints == 0)
        return usage();
    char** command = argv + i;

    XSetErrorHandler(on_x_error);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("fork");
        return 2;
    }
    if (pid == 0) {
        close(ConnectionNumber(dpy));
        execvp(command[0], command);
        perror(command[0]);
        _exit(127);
    }

    /* Every window created on the root is a candidate until one is found with the title. */
    Window candidates[MAX_WINDOWS], target = 0;
    int ncandidates = 0, status;
    double shown_ms = -1;
    while (shown_ms < 0) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "xwm: %s ended before its window showed\n", command[0]);
            return 1;
        }
        if (now_ms() - start > timeout_ms) {
            fprintf(stderr, "xwm: no window titled %s showed within %.0f ms\n", title, timeout_ms);
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return 1;
        }
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == root
                && ncandidates < MAX_WINDOWS)
                candidates[ncandidates++] = ev.xcreatewindow.window;
        }
        for (i = 0; i < ncandidates && !target; ++i)
            if (titled(dpy, candidates[i], title))
                target = candidates[i];
        if (target && shows(dpy, target, points, npoints))
            shown_ms = now_ms() - start;
        else
            sleep_us(200);
    }
    printf("shown_ms=%.1f\n", shown_ms);
    fflush(stdout);

    kill(pid, SIGTERM);
    for (i = 0; i < 400; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return 0;
        sleep_us(5000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "xwm: cannot open the display\n");
        return 2;
    }
    int rc;
    if (!strcmp(argv[1], "managed") && argc == 2)
        rc = managed(dpy);
    else if (!strcmp(argv[1], "shown"))
        rc = shown(dpy, argc - 2, argv + 2);
    else
        rc = usage();
    XCloseDisplay(dpy);
    return rc;
}
