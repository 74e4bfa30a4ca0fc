"""The buttons of a level."""
import math
import random

from kit.drawing import INK, at, line, polyline, sprite
from kit.interface import button, plank
from kit.sheet import centred, circle, declare

ARM = plank(random.Random(3), -50, -12, 50, 24)

# On the arm that slides in from the side of the view; the second is spent.
declare("Command_spr", [ARM + button(colour, "") for colour in ("#1f8ca8", "#7d7a8c")], (-54, -34, 92, 74), circle(29))


def chevrons(tint):
    return "".join(at(x, 0, sprite("chevron", outline=3.4, tint=tint), 0.72) for x in (-5, 7))


declare("Speed_up_spr", [button("#1f8ca8", chevrons("#fff6dc"), 24), button("#f08a2a", chevrons("#fffbd0"), 24)],
        centred(72), circle(27))
declare("Fast_forward_sign_spr", at(0, 0, chevrons("#ffffff"), 1.6), centred(60), zoom=6)


def segment(number):
    """One fifth of the gauge around the fruit, clockwise from the bottom left."""
    angles = [math.radians(-141 + 60 * number + 4.2 * step) for step in range(11)]
    return polyline([(21.6 * math.sin(a), -21.6 * math.cos(a)) for a in angles])


SEGMENTS = [segment(n) for n in range(5)]

# The plate, the empty gauge, and its five segments in white.
declare("Frt_button_spr", [button("#1f8ca8", "", 26), "".join(line(d, INK, 7) + line(d, "#5a4652", 4.4) for d in SEGMENTS)]
        + [line(d, "#ffffff", 4.4) for d in SEGMENTS], centred(76), circle(26))
