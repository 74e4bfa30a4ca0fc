"""The victory screen: its bar, the counter, the bonus gauge, the tokens and the confetti."""
import math
import random

from dialogs._parts import BOLT, framed
from kit.drawing import INK, SHADOW, at, fill, glow, graded, line, oval, polyline, sprite
from kit.interface import inked, plank, token
from kit.sheet import centred, declare

# Its origin is the middle of the hero's portrait.
declare("Result_bar_spr", glow(2, 2, 160, 40, SHADOW, 0.6, 0.6) + plank(random.Random(2), -140, -44, 280, 62, r=14)
        + framed(-124, -21, 104, 30, "#5e3420", 2) + framed(20, -21, 104, 30, "#5e3420", 2), (-170, -40, 340, 90))
declare("Force_mark_spr", at(0, 0, inked(BOLT, "#ffd83a", pen=0.5, outline=2.2), 1.35), centred(36))

declare("Counter_spr", glow(2, 5, 74, 30, "#7c4820", 0.5, 0.6) + framed(-58, -21, 116, 42, "#6e3b22")
        + at(-68, 0, token("star"), 0.68), (-104, -36, 190, 76))


def on_dial(radius, degrees):
    return radius * math.cos(math.radians(degrees)), -radius * math.sin(math.radians(degrees))


def sector(inner, outer, start, end):
    turns = [start + (end - start) * i / 12 for i in range(13)]
    return polyline([on_dial(outer, a) for a in turns] + [on_dial(inner, a) for a in reversed(turns)]) + "Z"


def dial():
    """The needle turns about the origin, from 142 degrees to the goal at 38."""
    scale = "".join(fill(sector(19, 30, 142 - 20.8 * i, 121 - 20.8 * i), colour)
                    for i, colour in enumerate(("#e8482e", "#f5862a", "#ffcb3d", "#b4d83c", "#58b82e")))
    ticks = "".join(polyline([on_dial(19, a), on_dial(30, a)]) for a in (142 - 20.8 * i for i in range(1, 5)))
    return (glow(2, -8, 56, 36, SHADOW, 0.6, 0.6) + inked("M-42 7 C-46 -54 46 -54 42 7Z", "#f6bc44")
            + graded("M-37 3 C-39 -46 39 -46 37 3Z", "#fffaea", "#f0d69c") + scale + line(ticks, "#fffaea", 0.8)
            + line(sector(19, 30, 142, 38), "#5e3014", 1) + at(*on_dial(26, 20), sprite("star"), 0.2))


# Drawn a little smaller than designed, so that the whole gauge fits under the lowest markers of the world map.
DIAL_SIZE = 0.85
NEEDLE = "M-5 -2.6 L29 0 L-5 2.6Z"
declare("Weigher_spr", at(0, 0, dial(), DIAL_SIZE), (-60, -48, 124, 80), zoom=3)
declare("Weightarrow_spr", at(0, 0, line(NEEDLE, "#fffaea", 1.6) + fill(NEEDLE, INK)
                              + inked(oval(0, 0, 4, 4), "#e8402e", outline=1.4), DIAL_SIZE), (-8, -8, 42, 16), zoom=3)
# Its field leaves room around the sum at the size the game draws it.
declare("Gauge_plate_spr", framed(-44, -19, 134, 38, "#5e3420", 2.5), (-50, -24, 146, 48))
declare("Bonus_node_spr", at(0, 0, sprite("chest"), 0.62), centred(36), zoom=3)

declare("Money_spr", [at(0, 0, sprite("coin"), 0.56), at(0, 0, sprite("banknote"), 0.7)], centred(48), zoom=4)

SUN_RAYS = polyline([on_dial(14 if i % 2 else 9.5, 18 * i) for i in range(20)]) + "Z"
declare("Day_token_spr", inked(SUN_RAYS, "#ff9a2e", outline=2) + inked(oval(0, 0, 8, 8), "#ffe24a", outline=0.6), centred(34))

SCRAPS = ("M-6 -4 L6 -5 L5 4 L-5 5Z", "M-6 5 L0 -7 L7 5Z", "M-8 0 Q0 -8 8 0 Q0 8 -8 0Z", "M-7 -3 Q0 -6 7 -3 L6 3 Q0 0 -6 3Z")
STREAMER = "M-17 0 C-13 -11 -8 -7 -7 0 S-1 9 2 0 S9 -9 11 -1 S15 6 18 2"
declare("Confetti_spr",
        [inked(scrap, colour, pen=0.5, outline=1) for scrap, colour in zip(SCRAPS, ("#ff4f8c", "#ffd83a", "#6cd03c", "#35d0f6"))]
        + [line(STREAMER, INK, 4.4) + line(STREAMER, colour, 3) for colour in ("#ff8a2e", "#c07cf6", "#fff6dc")], centred(44))
