"""The buttons of a level."""
import math
import random

from kit.drawing import INK, SHADOW, at, fill, form, glow, line, polyline, sprite
from kit.interface import button, inked, plank, slab
from kit.sheet import box, centred, circle, declare

ARM = plank(random.Random(3), -50, -12, 50, 24)

# On the arm that slides in from the side of the view; the second is spent.
declare("Command_spr", [ARM + button(colour, "") for colour in ("#1f8ca8", "#7d7a8c")], (-54, -34, 92, 74), circle(27))


def chevrons(tint):
    return "".join(at(x, 0, sprite("chevron", outline=3.4, tint=tint), 0.72) for x in (-5, 7))


def fast_forward(colour):
    """Flat and set low, to stay clear of the exit command above it."""
    shine = fill(slab(-21, 1, 42, 8, 4), "#ffffff", 0.22)
    return (glow(2, 13, 37, 21, SHADOW, 0.7, 0.6) + inked(slab(-29, -5, 58, 30, 15), "#f6bc44")
            + form(slab(-25, -1, 50, 22, 11), colour, shine, 0.9) + at(0, 10, chevrons("#fff6dc"), 0.72))


declare("Speed_up_spr", [fast_forward("#1f8ca8"), fast_forward("#f08a2a")], (-38, -12, 80, 48), box(-32, -6, 64, 34))
declare("Fast_forward_sign_spr", at(0, 0, chevrons("#ffffff"), 1.6), centred(60), zoom=6)


def segment(number):
    """One fifth of the gauge around the fruit, clockwise from the bottom left."""
    angles = [math.radians(-141 + 60 * number + 4.2 * step) for step in range(11)]
    return polyline([(21.6 * math.sin(a), -21.6 * math.cos(a)) for a in angles])


SEGMENTS = [segment(n) for n in range(5)]

# The plate, the empty gauge, and its five segments in white.
declare("Frt_button_spr", [button("#1f8ca8", "", 26), "".join(line(d, INK, 7) + line(d, "#5a4652", 4.4) for d in SEGMENTS)]
        + [line(d, "#ffffff", 4.4) for d in SEGMENTS], centred(76), circle(26))
