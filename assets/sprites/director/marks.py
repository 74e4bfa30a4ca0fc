"""Digits and pointers that every screen uses."""
from kit.drawing import SHADOW, at, fill, group, line, text
from kit.interface import inked
from kit.sheet import centred, declare

# The glyphs of the number font, in code order from "+". They are white, to be tinted.
declare("Digits_spr", [text(0, 0, sign, 19, "#ffffff", fat=0.09) for sign in "+,-./0123456789"], centred(19, 28), zoom=4)

ARROW = "M0 0 L30 -25 Q34 -27 34 -22 L33 -11 Q52 -12 68 -17 Q63 0 68 17 Q52 12 33 11 L34 22 Q34 27 30 25Z"


def arrow(colour):
    """Its tip is at the origin and it points left, so that turned by an angle it lies on that side of its target."""
    return (at(2, 3, group(line(ARROW, SHADOW, 7) + fill(ARROW, SHADOW), opacity=0.35)) + line(ARROW, "#fff6d0", 9)
            + inked(ARROW, colour, line("M9 -2L27 -17M38 -6Q50 -6 60 -10", "#ffffff", 2.4, 0.7), outline=4.5))


declare("Tap_arrow_spr", [arrow(colour) for colour in ("#ffcf2e", "#ff8a2e", "#62d2f0")], (-8, -36, 88, 74))
