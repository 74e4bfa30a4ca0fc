"""The time bar and the marker of a balloon beyond the view."""
import math
from random import Random

from kit.drawing import INK, SHADOW, at, clip, fill, form, glow, graded, line, oval, polyline, sprite
from kit.interface import inked, plank, slab
from kit.sheet import centred, declare

DAY_WIDTH, NIGHT_WIDTH, BAR_HEIGHT = 334, 167, 15
TWILIGHT = 37  # the end of the day's bar that stands for dusk


def bar(width, colours, markings):
    shape = slab(0, 1, width, BAR_HEIGHT - 2, 6)
    return graded(shape, *colours, slant=0) + clip(shape, markings + line(f"M6 4H{width - 6}", "#ffffff", 2, 0.5))


def stars(rng, width):
    return "".join(at(x + rng.uniform(-4, 4), rng.uniform(6.5, 11), sprite("sparkle", outline=0), rng.uniform(0.14, 0.26))
                   for x in range(12, width - 6, 15))


dusk = glow(DAY_WIDTH, 7, TWILIGHT * 1.7, 60, "#8a3a9c", 0.95, 0.3)
dawn = glow(NIGHT_WIDTH, 7, 70, 60, "#ffb070", 0.95, 0.2)
declare("Day_time_bar", bar(DAY_WIDTH, ("#ffe878", "#ffc22e", "#f58a1e"), dusk), (0, 0, DAY_WIDTH, BAR_HEIGHT))
declare("Night_time_bar", bar(NIGHT_WIDTH, ("#8cb4ff", "#4c68d8", "#34389c"), stars(Random(4), NIGHT_WIDTH) + dawn),
        (0, 0, NIGHT_WIDTH, BAR_HEIGHT))


def sun():
    rays = polyline([(r * math.cos(i * math.pi / 9), r * math.sin(i * math.pi / 9)) for i, r in enumerate((11.5, 7.5) * 9)])
    face = line("M-3.6 -1q1.2 -1.6 2.4 0M1.2 -1q1.2 -1.6 2.4 0M-2.4 2q2.4 2.4 4.8 0", "#8a4010", 0.9)
    return inked(rays + "Z", "#ff9a2e", pen=0.4, outline=2) + form(oval(0, 0, 6.8, 6.8), "#ffdc48", face, 0.5)


def board(groove_left, next_phase):
    """The plank that the bar lies in, with what comes next at its end. The origin is the top of the bar's middle."""
    right = DAY_WIDTH / 2
    groove = slab(groove_left - 1, 0, right - groove_left + 2, BAR_HEIGHT, 7)
    wood = plank(Random(7), groove_left - 9, -4, right - groove_left + 34, 30, r=7)
    return (wood + graded(groove, "#24121c", "#4a2a30", slant=0) + line(groove, INK, 1.2)
            + at(right + 13, 6.5, next_phase))


declare("Time_board_spr", [board(-DAY_WIDTH / 2, at(0, 0, sprite("moon", outline=5.5), 0.42)), board(0, sun())],
        (-182, -10, 380, 30))
declare("Skull_spr", at(0, 0, sprite("skull", outline=5.5), 0.8), centred(48))

# The marker points down, at the edge of the view, and the balloon is drawn upright in its head.
PIN = "M0 5 C-5 -1 -18 -4 -18 -18 C-18 -42 18 -42 18 -18 C18 -4 5 -1 0 5Z"


def marker(rim, sky):
    window = oval(0, -17.5, 14.5, 14.5)
    pin = inked(PIN, rim) + graded(window, *sky) + line(window, "#5e3014", 1)
    return glow(0, -15, 25, 26, SHADOW, 0.5, 0.6) + at(0, 2, pin)


def small_balloon(stripe, cloth):
    envelope = "M0 -14 C13 -14 12 -2 3.5 4 H-3.5 C-12 -2 -13 -14 0 -14Z"
    gores = fill("M0 -14C5 -11 4 -2 1.2 4H-1.2C-4 -2 -5 -11 0 -14ZM-12 -14H-3C-9 -10 -7 -2 -3 4H-12Z"
                 "M12 -14H3C9 -10 7 -2 3 4H12Z", stripe)
    basket = line("M-3 4L-2.4 8M3 4L2.4 8", INK, 0.9) + inked(slab(-3.2, 7, 6.4, 4.2, 1.2), "#c8843c", pen=0.4, outline=1.6)
    return at(0, 1.4, basket + inked(envelope, cloth, gores, 0.4, 1.8), 0.92)


# The second frames are for a balloon that cannot be called now.
declare("Zeppelin_box_spr", [marker("#f6bc44", ("#bdf0ff", "#4cb8e0")), marker("#9a8fa6", ("#8f8aa8", "#5e5878"))],
        (-26, -44, 52, 56))
declare("Gru_small_spr", [small_balloon("#e8402e", "#fff0c8"), small_balloon("#7c6c88", "#c4bccc")], centred(30, 34))
