"""Figures of the real window at 1600 x 960: how soon the menu shows, beside how soon a bare SDL window shows its first
frame, and how much memory the game holds in the menu.

Usage, with Mesa's software OpenGL on 8 threads:
    LP_NUM_THREADS=8 xvfb-run -s "-screen 0 1920x1200x24 -br" /usr/bin/python3 tools/playtest/window_bench.py BUILD [RUNS]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The game opens its window at nine tenths of the desk, in steps of 80 pixels: 1600 x 960 on this screen.
WIDTH, HEIGHT = 1600, 960
SCREEN_WIDTH, SCREEN_HEIGHT = 1920, 1200
PATIENCE = 60  # seconds
MENU_SECONDS = 8

BARE_WINDOW = r"""
#include <SDL.h>
int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, %d, %d,
                                          SDL_WINDOW_OPENGL);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    for (;;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT)
                return 0;
        SDL_SetRenderDrawColor(renderer, 160, 160, 160, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
}
""" % (WIDTH, HEIGHT)

# Looks at the middle of the screen every millisecond, and tells the moment it is no longer black.
WATCHER = r"""
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>
int main() {
    Display* display = NULL;
    for (int tries = 0; !display && tries < 100; ++tries, usleep(50000))
        display = XOpenDisplay(NULL);
    if (!display)
        return 1;
    const int size = 64;
    const int x = (DisplayWidth(display, 0) - size) / 2, y = (DisplayHeight(display, 0) - size) / 2;
    puts("watching");
    fflush(stdout);
    for (;;) {
        XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, size, size, AllPlanes, ZPixmap);
        long total = 0;
        for (int row = 0; row < size; ++row)
            for (int column = 0; column < size; ++column) {
                const unsigned long pixel = XGetPixel(image, column, row);
                total += (pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255);
            }
        XDestroyImage(image);
        if (total / (3 * size * size) > 20) {
            struct timespec now;
            clock_gettime(CLOCK_MONOTONIC, &now);
            printf("%.6f\n", now.tv_sec + now.tv_nsec / 1e9);
            return 0;
        }
        usleep(1000);
    }
}
"""


def build(folder, name, source, library):
    (folder / f"{name}.cpp").write_text(source)
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", library], check=True, capture_output=True,
                           text=True).stdout.split()
    subprocess.run(["c++", "-O2", folder / f"{name}.cpp", "-o", folder / name, *flags], check=True)
    return folder / name


def seconds_to_first_picture(watcher, command, environment):
    """From the start of the process until the middle of its window is no longer black."""
    watching = subprocess.Popen([watcher], stdout=subprocess.PIPE, text=True)
    if watching.stdout.readline().strip() != "watching":
        raise RuntimeError("cannot look at the screen")
    start = time.monotonic()
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        shown = float(watching.communicate(timeout=PATIENCE)[0])
        return shown - start, process
    except BaseException:
        watching.kill()
        process.kill()
        raise


def peak_megabytes(process):
    for line in Path(f"/proc/{process.pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return 0


def main():
    build_folder = Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        bare = build(folder, "bare", BARE_WINDOW, "sdl2")
        watcher = build(folder, "watcher", WATCHER, "x11")
        environment = {**os.environ, "ALSOFT_DRIVERS": "null", "SDL_VIDEODRIVER": "x11",
                       "LIBGL_ALWAYS_SOFTWARE": "1"}
        bare_times, menu_times, bare_memory, menu_memory = [], [], [], []
        for run in range(runs):
            took, process = seconds_to_first_picture(watcher, [bare], environment)
            bare_times.append(took)
            time.sleep(1)
            bare_memory.append(peak_megabytes(process))
            process.kill()
            process.wait()

            data = folder / f"data-{run}"
            data.mkdir()
            took, process = seconds_to_first_picture(watcher, [build_folder / "ruby-trail", "--data", data], environment)
            menu_times.append(took)
            time.sleep(MENU_SECONDS)
            menu_memory.append(peak_megabytes(process))
            process.kill()
            process.wait()
    print(json.dumps({"bare_window_first_frame_s": round(statistics.median(bare_times), 3),
           "menu_first_frame_s": round(statistics.median(menu_times), 3),
           "bare_window_peak_mb": round(max(bare_memory)), "menu_peak_mb": round(max(menu_memory)), "runs": runs}))


if __name__ == "__main__":
    main()
