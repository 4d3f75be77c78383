/* Frame timing for bench/frames.sh, the same for every program it measures.
 * Loaded with LD_PRELOAD into a program that uses SDL 2, it wraps the three
 * calls that show a finished frame (SDL_RenderPresent, SDL_GL_SwapWindow,
 * SDL_UpdateWindowSurface, SDL_UpdateWindowSurfaceRects) and, after each one returns, appends a line to the
 * file named by BENCH_FRAMES_FILE:
 *
 *     <monotonic ns> <process CPU ns> <peak resident KiB>
 *
 * A line is written at once (one write a frame), so nothing is lost when the
 * program is stopped from outside. A present made inside another one (a
 * renderer swapping its GL window) counts once. Without BENCH_FRAMES_FILE the
 * calls pass straight through.
 *
 * With BENCH_PACING_FILE set as well, the pieces of each frame's timing go to
 * that file, one line an event, kept in memory and written out when the
 * buffer fills and when the program exits (the frame stamps above are not
 * delayed by them):
 *
 *     S <thread> <deadline ns> <woke ns>          a sleep (clock_nanosleep or
 *                                                 nanosleep; a relative one's
 *                                                 deadline is its start plus
 *                                                 the time asked for)
 *     P <thread> <start ns> <end ns> <pixels> <areas> <cpu> <cpu after>
 *       <server cpu> <server faults>
 *                                                 a present: the pixels and
 *                                                 the areas handed over (-1:
 *                                                 the whole window), the core
 *                                                 the presenting thread was on
 *                                                 when it began and when it
 *                                                 returned, and the core the
 *                                                 X server last ran on (the
 *                                                 one that took this present)
 *                                                 with its page faults so far
 *                                                 (-1: no X server found)
 *
 * so how late each wake-up came and how long each present took can be told
 * apart, for any program, from the same run, and a present the X server took
 * on the program's own core from one it took on the other. The cores and
 * faults are read after the present's end is stamped, so they do not lengthen
 * it; the program's next frame starts a few microseconds later instead.
 *
 * Build: cc -O2 -shared -fPIC -o present_shim.so present_shim.c -ldl
 */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <sys/syscall.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Window SDL_Window;

static int out_fd = -2; /* -2: not opened yet, -1: no file */
static __thread int depth;

static void open_out(void) {
    if (out_fd != -2) return;
    const char* path = getenv("BENCH_FRAMES_FILE");
    out_fd = path && *path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
}

static long long ns(clockid_t clock) {
    struct timespec ts;
    clock_gettime(clock, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

static void mark(void) {
    open_out();
    if (out_fd < 0) return;
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    char line[96];
    int n = snprintf(line, sizeof line, "%lld %lld %ld\n", ns(CLOCK_MONOTONIC), ns(CLOCK_PROCESS_CPUTIME_ID),
                     ru.ru_maxrss);
    if (n > 0 && write(out_fd, line, (size_t)n) < 0) {
        /* The measurement is lost, not the program's frame. */
    }
}

/* The pieces log (BENCH_PACING_FILE): fixed-size records in a buffer. */
enum { kPieces = 1 << 16 }; /* minutes of frames: a flush is a stall of its own */
struct piece {
    char kind;
    int tid;
    long long a, b, pixels;
    int areas;
    int cpu, cpu_after, server_cpu;
    long long server_faults;
};
static struct piece pieces[kPieces];
static int piece_count;
static int pieces_fd = -2;

static void flush_pieces(void) {
    if (pieces_fd == -2) {
        const char* path = getenv("BENCH_PACING_FILE");
        pieces_fd = path && *path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }
    if (pieces_fd >= 0) {
        char buf[128];
        for (int i = 0; i < piece_count; ++i) {
            const struct piece* p = &pieces[i];
            int n = p->kind == 'S' ? snprintf(buf, sizeof buf, "S %d %lld %lld\n", p->tid, p->a, p->b)
                                   : snprintf(buf, sizeof buf, "P %d %lld %lld %lld %d %d %d %d %lld\n", p->tid, p->a, p->b,
                                              p->pixels, p->areas, p->cpu, p->cpu_after, p->server_cpu,
                                              p->server_faults);
            if (n > 0 && write(pieces_fd, buf, (size_t)n) < 0) break;
        }
    }
    piece_count = 0;
}

static int pieces_on(void) {
    static int on = -1;
    if (on < 0) {
        const char* path = getenv("BENCH_PACING_FILE");
        on = path && *path && getenv("BENCH_FRAMES_FILE") ? 1 : 0;
    }
    return on;
}

static __attribute__((destructor)) void end_pieces(void) {
    if (piece_count) flush_pieces();
}

static void add_piece(struct piece p) {
    /* Only one thread presents in the programs measured; sleeps on other
     * threads are kept too and told apart by the thread id. */
    static __thread int tid;
    static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    if (!tid) tid = (int)syscall(SYS_gettid);
    p.tid = tid;
    pthread_mutex_lock(&lock);
    if (piece_count == kPieces) flush_pieces();
    pieces[piece_count++] = p;
    pthread_mutex_unlock(&lock);
}

/* The X server's /proc/PID/stat, found once: the program's connection to it
 * is the Unix socket whose peer is named .../.X11-unix/X<display>, and the
 * socket's peer credentials give the server's pid. -1: none (no X server, or
 * one on another machine). */
static int server_stat = -2;

static void find_server(void) {
    server_stat = -1;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return;
    const struct dirent* e;
    while ((e = readdir(dir)) != NULL) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        const int fd = atoi(e->d_name);
        struct sockaddr_un peer;
        socklen_t len = sizeof peer;
        memset(&peer, 0, sizeof peer);
        if (getpeername(fd, (struct sockaddr*)&peer, &len) != 0 || peer.sun_family != AF_UNIX) continue;
        const size_t off = offsetof(struct sockaddr_un, sun_path);
        if (len <= off) continue;
        /* An abstract name starts with a NUL byte. */
        const char* name = peer.sun_path[0] ? peer.sun_path : peer.sun_path + 1;
        const size_t name_len = len - off - (peer.sun_path[0] ? 0 : 1);
        if (!memmem(name, name_len, ".X11-unix/X", 11)) continue;
        struct ucred cred;
        socklen_t cred_len = sizeof cred;
        if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &cred_len) != 0 || cred.pid <= 0) continue;
        char path[64];
        snprintf(path, sizeof path, "/proc/%d/stat", (int)cred.pid);
        server_stat = open(path, O_RDONLY | O_CLOEXEC);
        break;
    }
    closedir(dir);
}

/* The core the X server last ran on (field 39 of its stat) and its minor and
 * major page faults so far (fields 10 and 12). */
static void server_state(int* cpu, long long* faults) {
    *cpu = -1;
    *faults = -1;
    if (server_stat == -2) find_server();
    if (server_stat < 0) return;
    char buf[1024];
    const ssize_t n = pread(server_stat, buf, sizeof buf - 1, 0);
    if (n <= 0) return;
    buf[n] = 0;
    const char* p = strrchr(buf, ')'); /* the name may hold spaces */
    if (!p) return;
    long long minor = -1, major = -1;
    int field = 2;
    for (++p; *p && field < 39; ++p) {
        if (*p != ' ') continue;
        if (++field == 10) minor = atoll(p + 1);
        else if (field == 12) major = atoll(p + 1);
    }
    if (field != 39 || minor < 0 || major < 0) return;
    *cpu = atoi(p);
    *faults = minor + major;
}

/* Logs a present that began at t0 on core `cpu`, once its end is stamped. */
static void add_present(long long t0, int cpu, long long pixels, int areas) {
    struct piece p = {'P', 0, t0, ns(CLOCK_MONOTONIC), pixels, areas, cpu, sched_getcpu(), -1, -1};
    server_state(&p.server_cpu, &p.server_faults);
    add_piece(p);
}

static void* next(const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        fprintf(stderr, "present_shim: no %s to wrap\n", name);
        abort();
    }
    return f;
}

void SDL_RenderPresent(SDL_Renderer* r) {
    static void (*real)(SDL_Renderer*);
    if (!real) real = (void (*)(SDL_Renderer*))next("SDL_RenderPresent");
    const int cpu = depth == 0 && pieces_on() ? sched_getcpu() : -1;
    const long long t0 = depth == 0 && pieces_on() ? ns(CLOCK_MONOTONIC) : 0;
    depth++;
    real(r);
    if (--depth == 0) {
        mark();
        if (t0) add_present(t0, cpu, -1, -1);
    }
}

void SDL_GL_SwapWindow(SDL_Window* w) {
    static void (*real)(SDL_Window*);
    if (!real) real = (void (*)(SDL_Window*))next("SDL_GL_SwapWindow");
    const int cpu = depth == 0 && pieces_on() ? sched_getcpu() : -1;
    const long long t0 = depth == 0 && pieces_on() ? ns(CLOCK_MONOTONIC) : 0;
    depth++;
    real(w);
    if (--depth == 0) {
        mark();
        if (t0) add_present(t0, cpu, -1, -1);
    }
}

/* A window whose frames change in places may hand over only those. */
int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const void* rects, int n) {
    static int (*real)(SDL_Window*, const void*, int);
    if (!real) real = (int (*)(SDL_Window*, const void*, int))next("SDL_UpdateWindowSurfaceRects");
    const int cpu = depth == 0 && pieces_on() ? sched_getcpu() : -1;
    const long long t0 = depth == 0 && pieces_on() ? ns(CLOCK_MONOTONIC) : 0;
    depth++;
    int rc = real(w, rects, n);
    if (--depth == 0) {
        mark();
        if (t0) {
            long long pixels = 0;
            const int* r = (const int*)rects; /* SDL_Rect: x, y, w, h */
            for (int i = 0; i < n; ++i) pixels += (long long)r[4 * i + 2] * r[4 * i + 3];
            add_present(t0, cpu, pixels, n);
        }
    }
    return rc;
}

int SDL_UpdateWindowSurface(SDL_Window* w) {
    static int (*real)(SDL_Window*);
    if (!real) real = (int (*)(SDL_Window*))next("SDL_UpdateWindowSurface");
    const int cpu = depth == 0 && pieces_on() ? sched_getcpu() : -1;
    const long long t0 = depth == 0 && pieces_on() ? ns(CLOCK_MONOTONIC) : 0;
    depth++;
    int rc = real(w);
    if (--depth == 0) {
        mark();
        if (t0) add_present(t0, cpu, -1, -1);
    }
    return rc;
}

/* Sleeps, for the pieces log only: how late each wake-up came. */
int clock_nanosleep(clockid_t clock, int flags, const struct timespec* req, struct timespec* rem) {
    static int (*real)(clockid_t, int, const struct timespec*, struct timespec*);
    if (!real) real = (int (*)(clockid_t, int, const struct timespec*, struct timespec*))next("clock_nanosleep");
    if (!pieces_on() || clock != CLOCK_MONOTONIC || !req) return real(clock, flags, req, rem);
    const long long asked = (long long)req->tv_sec * 1000000000LL + req->tv_nsec;
    const long long deadline = (flags & TIMER_ABSTIME) ? asked : ns(CLOCK_MONOTONIC) + asked;
    int rc = real(clock, flags, req, rem);
    add_piece((struct piece){'S', 0, deadline, ns(CLOCK_MONOTONIC), 0, 0, -1, -1, -1, -1});
    return rc;
}

int nanosleep(const struct timespec* req, struct timespec* rem) {
    static int (*real)(const struct timespec*, struct timespec*);
    if (!real) real = (int (*)(const struct timespec*, struct timespec*))next("nanosleep");
    if (!pieces_on() || !req) return real(req, rem);
    const long long deadline = ns(CLOCK_MONOTONIC) + (long long)req->tv_sec * 1000000000LL + req->tv_nsec;
    int rc = real(req, rem);
    add_piece((struct piece){'S', 0, deadline, ns(CLOCK_MONOTONIC), 0, 0, -1, -1, -1, -1});
    return rc;
}
