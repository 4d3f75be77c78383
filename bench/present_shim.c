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
 * Build: cc -O2 -shared -fPIC -o present_shim.so present_shim.c -ldl
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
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
    depth++;
    real(r);
    if (--depth == 0) mark();
}

void SDL_GL_SwapWindow(SDL_Window* w) {
    static void (*real)(SDL_Window*);
    if (!real) real = (void (*)(SDL_Window*))next("SDL_GL_SwapWindow");
    depth++;
    real(w);
    if (--depth == 0) mark();
}

/* A window whose frames change in places may hand over only those. */
int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const void* rects, int n) {
    static int (*real)(SDL_Window*, const void*, int);
    if (!real) real = (int (*)(SDL_Window*, const void*, int))next("SDL_UpdateWindowSurfaceRects");
    depth++;
    int rc = real(w, rects, n);
    if (--depth == 0) mark();
    return rc;
}

int SDL_UpdateWindowSurface(SDL_Window* w) {
    static int (*real)(SDL_Window*);
    if (!real) real = (int (*)(SDL_Window*))next("SDL_UpdateWindowSurface");
    depth++;
    int rc = real(w);
    if (--depth == 0) mark();
    return rc;
}
