"""Figures of the real window at 1600 x 960: how soon the menu shows, beside how soon a bare SDL window shows its first
frame, and how much memory the game holds in the menu.

Usage, with Mesa's software OpenGL on 8 threads:
    LP_NUM_THREADS=8 xvfb-run -s "-screen 0 1920x1200x24" python3 tools/playtest/window_bench.py BUILD_FOLDER [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import ImageGrab

# The game opens its window at nine tenths of the desk, in steps of 80 pixels: 1600 x 960 on this screen.
WIDTH, HEIGHT = 1600, 960
SCREEN_WIDTH, SCREEN_HEIGHT = 1920, 1200
MIDDLE = ((SCREEN_WIDTH - 400) // 2, (SCREEN_HEIGHT - 240) // 2, (SCREEN_WIDTH + 400) // 2,
          (SCREEN_HEIGHT + 240) // 2)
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


def build_bare_window(folder):
    source = folder / "bare.cpp"
    source.write_text(BARE_WINDOW)
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], check=True, capture_output=True,
                           text=True).stdout.split()
    subprocess.run(["c++", "-O2", source, "-o", folder / "bare", *flags], check=True)
    return folder / "bare"


def seconds_to_first_picture(command, environment):
    """From the start of the process until the middle of its window is no longer black."""
    start = time.monotonic()
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while time.monotonic() - start < PATIENCE:
            shade = statistics.mean(ImageGrab.grab(bbox=MIDDLE).convert("L").getdata())
            if shade > 20:
                return time.monotonic() - start, process
            time.sleep(0.005)
        raise RuntimeError(f"{command[0]} shows nothing")
    except BaseException:
        process.kill()
        raise


def peak_megabytes(process):
    for line in Path(f"/proc/{process.pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return 0


def main():
    build = Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        bare = build_bare_window(folder)
        environment = {**os.environ, "ALSOFT_DRIVERS": "null", "SDL_VIDEODRIVER": "x11",
                       "LIBGL_ALWAYS_SOFTWARE": "1"}
        bare_times, menu_times, menu_memory = [], [], []
        for run in range(runs):
            took, process = seconds_to_first_picture([bare], environment)
            bare_times.append(took)
            process.kill()
            process.wait()

            data = folder / f"data-{run}"
            data.mkdir()
            took, process = seconds_to_first_picture([build / "ruby-trail", "--data", data], environment)
            menu_times.append(took)
            time.sleep(MENU_SECONDS)
            menu_memory.append(peak_megabytes(process))
            process.kill()
            process.wait()
    print({"bare_window_first_frame_s": round(statistics.median(bare_times), 3),
           "menu_first_frame_s": round(statistics.median(menu_times), 3),
           "menu_peak_mb": round(max(menu_memory)), "runs": runs})


if __name__ == "__main__":
    main()
