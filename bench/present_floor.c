/* How evenly a window's frames can reach the screen here at all, for
 * bench/frames.sh: a minimal SDL 2 program that, on every slot of a fixed
 * 1/60 s schedule, changes one area of its window's surface and hands exactly
 * that area to the display server (SDL_UpdateWindowSurfaceRects, the call a
 * partly redrawn frame of the game's software path ends with). It begins each
 * present on the slot itself: it sleeps to a little before and waits the rest
 * awake, so a late wake-up does not move the present. It draws nothing else
 * and does not guess how long a present takes. The spread of its frame times
 * (stamped by bench/present_shim.c like any other program's) is therefore
 * the spread of the present alone: the least any program that presents this
 * way on this machine can show. Its CPU figure is mostly that awake wait.
 *
 *   present_floor SECONDS [WIDTH HEIGHT]      (default a 400x300 area)
 *
 * Build: cc -O2 present_floor.c $(sdl2-config --cflags --libs)
 */
#define _GNU_SOURCE
#include <SDL.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long long now_ns(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

static void sleep_until(long long t) {
    struct timespec ts = {(time_t)(t / 1000000000LL), (long)(t % 1000000000LL)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, NULL) == EINTR) {
    }
}

int main(int argc, char** argv) {
    const double secs = argc > 1 ? atof(argv[1]) : 0;
    const int w = argc > 3 ? atoi(argv[2]) : 400, h = argc > 3 ? atoi(argv[3]) : 300;
    if (secs <= 0 || w <= 0 || h <= 0) {
        fprintf(stderr, "usage: present_floor SECONDS [WIDTH HEIGHT]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "present_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* win = SDL_CreateWindow("present floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Surface* surface = win ? SDL_GetWindowSurface(win) : NULL;
    if (!surface) {
        fprintf(stderr, "present_floor: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Rect area = {0, 0, w < surface->w ? w : surface->w, h < surface->h ? h : surface->h};
    area.x = (surface->w - area.w) / 2;
    area.y = (surface->h - area.h) / 2;

    const long long period = 16666667;
    /* Wake-ups on a loaded virtual machine come up to a millisecond or two
     * late; the rest of the way to the slot is waited awake. */
    const long long margin = 2000000;
    const long long stop = now_ns() + (long long)(secs * 1e9);
    long long slot = now_ns() + period;
    unsigned shade = 0;
    int running = 1;
    while (running && slot < stop) {
        shade += 7;
        SDL_FillRect(surface, &area, SDL_MapRGB(surface->format, shade & 255, (shade >> 3) & 255, 128));
        if (slot - now_ns() > margin) sleep_until(slot - margin);
        while (now_ns() < slot) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        SDL_UpdateWindowSurfaceRects(win, &area, 1);
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = 0;
        slot += period;
        /* A slot missed altogether: a new schedule from now, no burst. */
        if (now_ns() > slot) slot = now_ns() + period;
    }
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
