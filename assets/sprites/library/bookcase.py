"""The bookcase of the library, and the scroll on which a book is described."""
from random import Random

from frontend._scenes import borrow_drawings, rect, wash
from kit.drawing import INK, SHADOW, at, blur, clip, fill, form, glow, line, oval, polyline, sprite
from kit.interface import inked, plank, slab
from kit.scenery import RAMPS, fern
from kit.sheet import centred, declare

borrow_drawings("heroes", "levelmap", "dialogs", "library")
rng = Random(11)
BRASS = "#e0a844"


def back_boards():
    boards = ""
    for x in range(-400, 400, 40):
        grain = "".join(line(f"M{x + rng.uniform(5, 35):.1f} {rng.uniform(-110, 0):.1f}q{rng.uniform(-4, 4):.1f} 40 0 {rng.uniform(60, 130):.1f}",
                             rng.choice(("#3c1c18", "#8f5630")), 0.9, 0.45) for _ in range(5))
        boards += (fill(rect(x, -96, 40, 196), rng.choice(("#4c2820", "#46241e", "#532c20"))) + grain
                   + line(f"M{x} -96V100", "#341816", 1.6) + line(f"M{x + 1.6} -96V100", "#8f5630", 0.8, 0.6))
    return boards


def niche():
    arch = "M-64 70 L-64 -22 C-64 -62 -24 -68 0 -82 C24 -68 64 -62 64 -22 L64 70Z"
    lattice = "".join(line(f"M{x} -90l160 160M{x + 160} -90l-160 160", "#3fb0a0", 0.8, 0.3) for x in range(-230, 70, 20))
    inside = lattice + glow(0, 20, 80, 80, "#ffd870", 0.5) + at(5, 6, blur(line(arch, SHADOW, 16, 0.7), 5))
    return wash(arch, "#0d3d40", "#17706c") + clip(arch, inside) + line(arch, INK, 7) + line(arch, BRASS, 4) + line(arch, "#fff0a0", 0.9, 0.7)


def upright(x):
    flutes = line(f"M{x - 3} -90V100M{x + 3} -90V100", "#6e3b22", 1.2)
    return (fill(rect(x, -96, 15, 196), INK, 0.3) + inked(rect(x - 8, -110, 16, 220), "#9c5e34", flutes)
            + inked(slab(x - 11, -96, 22, 14, 4), BRASS) + inked(slab(x - 11, 42, 22, 16, 4), "#b9743a"))


def wall():
    lamplight = "".join(glow(x, 0, 220, 110, "#ff9c40", 0.36) for x in (-240, 240))
    shade = "".join(fill(rect(-400, -96, 800, 6 + 3 * n), INK, 0.075) for n in range(10))
    return back_boards() + lamplight + niche() + "".join(upright(x) for x in (-398, -77, 77, 398)) + shade


declare("Bookcase_wall_spr", wall(), (-400, -94, 800, 192))


def shelf():
    carving = "".join(at(x, 35, inked("M-9 0 L0 -7 L9 0 L0 7Z", "#c98a46", pen=0.5, outline=1.2), 0.8)
                      for x in (-290, -190, 190, 290))
    leaves = "".join(at(side * x, 35, inked("M0 0 Q8 -9 20 0 Q8 9 0 0Z", "#c98a46", line("M2 0H16", "#6e3b22", 0.7), 0.5, 1.2), flip=side < 0)
                     for side in (-1, 1) for x in (10, 32, 54))
    top = rect(-404, 3, 808, 14)
    return (wash(top, "#7c4426", "#d9a060") + line(top, INK, 1.2) + plank(rng, -408, 20, 816, 30, "#8f5630")
            + plank(rng, -408, 15, 816, 8, "#c98a46") + carving + leaves + inked(oval(0, 35, 6, 6), BRASS, outline=1.6))


declare("Book_polka_spr", shelf(), (-400, 0, 800, 54))


def thing(name, x, y, scale, turn=0, **slots):
    return at(x, y, sprite(name, outline=2.4 / scale, **slots), scale, turn)


def lying_books(*colours):
    """A pile on the shelf; each is 11 thick."""
    return "".join(at(rng.uniform(-4, 4), -11 * n, inked(slab(-36 + 3 * n, -1, 72 - 6 * n, 11, 3), colour,
                                                        fill(rect(-24, 2, 70, 5), "#fdf0c8"), outline=2))
                   for n, colour in enumerate(colours))


def candle(x, y, scale):
    return glow(x, y - 62 * scale, 46, 46, "#ffe078", 0.8) + thing("candle", x, y, scale)


def potted_fern():
    pot = inked("M-20 -22 L20 -22 L14 10 L-14 10Z", "#d9743a", line("M-20 -4l7 -8l6 8l7 -8l7 8l6 -8l7 8", "#fdf0c8", 2))
    return at(0, -30, fern(rng, RAMPS["lime"], 24), 1.6) + pot + inked(slab(-23, -27, 46, 9, 3), "#e8904c")


# One for each row, standing on the shelf.
CURIOS = [
    candle(-22, -2, 0.8) + thing("quill", 24, -20, 0.36, -24) + thing("inkwell", 26, -20, 0.52),
    lying_books("#1f8ca8") + thing("ship", 0, -2, 0.46),
    thing("chest", 0, -16, 1.6) + thing("coin", -40, 2, 0.5) + thing("ruby", 40, 1, 0.5, 20),
    potted_fern(),
    lying_books("#8c3c9c", "#b8282e") + glow(0, -36, 50, 50, "#ffe078", 0.7) + thing("idol", 0, -36, 1.1),
    lying_books("#2e9c58") + thing("skull", -12, -20, 1.05) + candle(28, -8, 0.6),
    thing("moon-idol", -14, 5, 1.15) + thing("honey-pot", 30, -7, 0.85),
    lying_books("#b8282e", "#1f8ca8", "#d9a044") + thing("hourglass", 0, -50, 1.5),
]
declare("Bookcase_curio_spr", [glow(4, 9, 54, 7, INK, 0.7, 0.4) + curio for curio in CURIOS], (-66, -110, 132, 128))


def scroll():
    top = [(x, -78 + rng.uniform(-1.4, 1.4)) for x in range(-376, 377, 16)]
    bottom = [(x, 82 + rng.uniform(-1.4, 1.4)) for x in range(376, -377, -16)]
    sheet = polyline(top + bottom) + "Z"
    roll = (inked(slab(-5, -95, 10, 183, 5), "#8f5630") + inked(slab(-13, -85, 26, 170, 7), "#f4dea8", line("M5 -85V85", "#c8a468", 1))
            + inked(oval(0, -93, 8, 6), BRASS))
    tail = inked("M190 -88 L246 -88 L234 -74 L246 -60 L190 -60Z", "#9c1f2c")
    ribbon = tail + at(0, 0, tail, flip=True) + inked(slab(-212, -96, 424, 32, 5), "#d8382e", line("M-212 -92H212M-212 -68H212", "#ffcb3d", 1.2))
    return (blur(fill(rect(-384, -78, 776, 170), INK, 0.75), 6) + line(sheet, INK, 3) + wash(sheet, "#fdf0c8", "#f0d69c")
            + clip(sheet, blur(line(sheet, "#c0843c", 18, 0.55), 7)) + line("M-330 22H330", "#c8a468", 1)
            + at(-387, 0, roll) + at(387, 0, roll) + ribbon
            + thing("quill", -322, 46, 0.36, 36) + thing("inkwell", -324, 46, 0.45))


declare("Book_descr_spr", scroll(), (-400, -104, 800, 208))


def caption_button(colour):
    shine = fill(slab(-58, -18, 116, 15, 8), "#ffffff", 0.22)
    return glow(2, 5, 92, 34, "#7c4820", 0.6, 0.6) + inked(slab(-73, -25, 146, 50, 20), "#f6bc44") + form(slab(-69, -21, 138, 42, 17), colour, shine)


# Read, refused, close.
declare("Book_button_spr", [caption_button(colour) for colour in ("#52b02c", "#9c8478", "#1f8ca8")], centred(192, 80))
