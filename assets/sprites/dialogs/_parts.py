"""Pieces that several sheets of the dialogs share."""
from kit.drawing import darker, graded, line
from kit.interface import inked, slab

BOLT = "M2.5 -10 L-6.5 1.5 L-1 2 L-3 10.5 L6.5 -2 L1 -2.5Z"


def framed(x, y, width, height, colour, rim=3.5):
    """A dark field in a gold rim."""
    radius = min(height / 2, 16)
    field = slab(x + rim, y + rim, width - 2 * rim, height - 2 * rim, radius - rim)
    return (inked(slab(x, y, width, height, radius), "#f6bc44")
            + graded(field, darker(colour, 0.35), colour, slant=0) + line(field, "#5e3014", 1))
