"""The skill books: a binding that the game tints in each family's colours, and the pictures that go on it."""
from frontend._scenes import borrow_drawings, rays
from heroes._poses import head_of
from kit.drawing import INK, at, blur, clip, darker, fill, glow, graded, lighter, line, oval, sprite
from kit.interface import inked, slab
from kit.sheet import box, centred, declare

borrow_drawings("heroes", "levelmap", "creatures", "library")

# Everything here is drawn as it is seen on the shelf, where the game shows it at this scale.
SHELF_SCALE = 0.7
AREA, ZOOM = (-90, -132, 180, 236), 1.6
BRONZE, SILVER, GOLD = "#d98a4c", "#d8e4f0", "#ffcb3d"
FRONT = slab(-46, -57, 89, 113, 5)


def enlarged(body):
    return at(0, 0, body, 1 / SHELF_SCALE)


def shade(colour, amount):
    """The white layers are shaded in grey, which their tint turns into a darker tone of itself."""
    return "#" + f"{round(255 * (1 - amount * 0.8)):02x}" * 3 if colour == "#ffffff" else darker(colour, amount)


def back(colour="#ffffff"):
    board = slab(-42, -63, 91, 114, 5)
    return at(4, 3, blur(fill(board, INK, 0.6), 3)) + line(board, INK, 3) + fill(board, shade(colour, 0.25))


def pages():
    edges = "".join(line(f"M-40 {-57 - n}H{43 + n * 0.8}V{53 - n}", "#c8a468", 0.5) for n in (1.4, 2.8))
    block = "M-44 -56L-40 -61H46.4V49L42 54Z"
    return fill(block, "#fdf0c8") + edges + line(block, INK, 0.8)


def front(colour="#ffffff"):
    tooling = line(slab(-32, -52, 70, 103, 3), shade(colour, 0.5), 1.1)
    weave = "".join(line(f"M{x} -57l113 113M{x + 113} -57l-113 113", shade(colour, 0.5), 0.6, 0.2) for x in range(-160, 46, 11))
    return (line(FRONT, INK, 2.6) + graded(FRONT, colour, shade(colour, 0.08), shade(colour, 0.32))
            + clip(FRONT, weave + line("M43 -57V56H-46", shade(colour, 0.6), 4, 0.5)) + tooling)


def spine(colour="#ffffff"):
    strip = "M-36 -57 L-44 -57 Q-50 -56 -50 -48 L-50 48 Q-50 56 -44 56 L-36 56Z"
    ribs = "".join(inked(slab(-51, y, 15, 4, 2), shade(colour, 0.02), pen=0.4, outline=1.4) for y in (-46, -20, 6))
    return line(strip, INK, 2.4) + graded(strip, colour, shade(colour, 0.4), slant=3) + ribs


def bookmark():
    tab = "M-41 -57 L-41 -81 Q-41 -85 -37 -85 L-13 -85 Q-9 -85 -9 -81 L-9 -57Z"
    return line(tab, INK, 2.4) + graded(tab, "#ffffff", "#b8b8b8", slant=0) + line("M-38 -59V-82H-12V-59", "#909090", 0.7)


def highlight():
    rim = slab(-53, -66, 105, 125, 8)
    return blur(line(rim, "#ffe860", 6, 0.9), 2.5) + line(rim, "#fffbe0", 2)


declare("Book_spr", [enlarged(layer) for layer in (back(), pages(), highlight(), bookmark(), front(), spine())], AREA, zoom=ZOOM)


def picture(name, scale=1, x=0, y=0, turn=0, **slots):
    return at(x, y, sprite(name, outline=2.8 / scale, **slots), scale, turn)


def heap(name, count, **slots):
    """One, two or three of a thing."""
    places = ([(0, 0, 0)], [(8, -5, 12), (-7, 5, -10)], [(0, -10, 0), (11, 6, 14), (-10, 7, -12)])[count - 1]
    return "".join(picture(name, (0.88, 0.68, 0.58)[count - 1], *place, **slots) for place in places)


def volumes(first, second, third):
    """Each volume shows the family's picture, and the later ones what they add to it."""
    return [first, first + second, first + third]


WITH_BOOT = picture("boot", 0.48, -13, 14)
WITH_RUBY = picture("ruby", 0.52, -13, 15, -12)

# In the order of `families` in src/library/book_table.cpp.
EMBLEMS = [
    volumes(picture("shovel", 0.7, turn=38), picture("hourglass", 0.5, -14, -10, -10), picture("bolt", 0.55, -14, -9)),
    [heap("apple", count) for count in (1, 2, 3)],
    volumes(picture("rock", 0.44, 0, 11), WITH_BOOT, WITH_RUBY),
    [picture("paw", 0.85, fur="#b9743a"), heap("paw", 2, fur="#9caac0"), picture("lion", 0.98, gape=1)],
    volumes(picture("bog", 0.92), WITH_BOOT, WITH_RUBY),
    volumes(picture("breaker", 0.9), picture("log", 0.26, -5, 16, -10), WITH_RUBY),
    [picture("dumbbell", 0.85, turn=-25), heap("dumbbell", 2), picture("bolt", 1.05) + picture("dumbbell", 0.85, y=4, turn=-12)],
    volumes(picture("catacomb", 0.5, 0, 15), picture("torch", 0.55, -16, 9, -14), WITH_RUBY),
    [picture("magnifier", 0.95), picture("tablet", 0.8, 4, -3) + picture("magnifier", 0.7, -8, 8),
     picture("tablet", 0.9) + picture("star", 0.5, -13, 13)],
    [picture("boot", 0.88), heap("boot", 2), picture("mud-pail", 0.95)],
    [heap("heart", count) for count in (1, 2, 3)],
    [picture("drum", 0.95), picture("drum", 0.9, 2, -2) + picture("heart", 0.48, -13, 13), picture("palm-tree", 0.98)],
    [picture("bee", 0.6, 1, 4), picture("bee", 0.46, 9, -7) + picture("bee", 0.56, -3, 10), picture("honey-pot", 0.98)],
    [heap("ruby", count) for count in (1, 2, 3)],
]


def label():
    paper = slab(-37, -16, 74, 32, 3)
    return at(3, -36, at(1, 1.4, fill(paper, INK, 0.35)) + graded(paper, "#fffae0", "#f4dea8") + line(paper, "#6e3b22", 1), turn=-4)


def corners(metal):
    cap = inked("M0 0 L-15 0 Q-14 5 -8 5 Q-5 5 -5 8 Q-5 14 0 15Z", metal, pen=0.5, outline=1.6)
    return at(44, -58, cap) + at(44, 57, cap, turn=90)


def medallion(emblem, metal, radius, splendid):
    face = oval(0, 0, radius - 3, radius - 3)
    points = "".join(at(0, 0, inked(f"M-4 {1 - radius} L0 {-radius - 5} L4 {1 - radius}Z", metal, pen=0.4, outline=1.4), turn=turn)
                     for turn in range(0, 360, 24)) if splendid else ""
    beams = rays(0, 0, radius * 1.4, 10, "#ffcb3d", 0.9) if splendid else ""
    return (points + inked(oval(0, 0, radius, radius), metal, pen=0.5, outline=1.8) + graded(face, "#f0d69c", "#fffae0")
            + clip(face, beams) + line(face, darker(metal, 0.7), 0.8) + emblem)


def on_cover(body):
    """The game draws a cover's picture 5 below the middle of the book."""
    return enlarged(at(0, -5, body))


def family_cover(emblem, level):
    metal = (BRONZE, SILVER, GOLD)[level - 1]
    seal = at(-42, 41, inked(oval(0, 0, 9.5, 9.5), metal, pen=0.5, outline=2) + fill(oval(0, 0, 7, 7), darker(metal, 0.55)))
    return on_cover((corners(metal) if level > 1 else "") + at(-7, 11, medallion(emblem, metal, 25, level == 3)) + label() + seal)


def special_cover(leather, emblem):
    clasp = inked(slab(36, -14, 14, 8, 3), GOLD, pen=0.5, outline=1.6)
    gilding = line(slab(-32, -52, 70, 103, 3), GOLD, 1.2) + glow(2, 16, 44, 44, lighter(leather, 0.7), 0.7)
    return on_cover(back(leather) + pages() + front(leather) + spine(darker(leather, 0.2)) + gilding + corners(GOLD) + clasp
                    + at(0, 17, medallion(at(0, 0, emblem, 1.12), GOLD, 28, True)) + label())


# Narrower than the book, so that the reach of a tap never covers two neighbours.
SHAPE = box(-50, -78, 100, 156)

declare("Book_cover_spr", [family_cover(emblem, level) for family in EMBLEMS for level, emblem in enumerate(family, 1)],
        AREA, SHAPE, ZOOM)
declare("Book_special", [special_cover(*book) for book in (
    ("#34449c", picture("torch", 0.85, y=2, turn=14)),
    ("#1f8ca8", picture("balloon", 0.3, y=-4)),
    ("#1f8450", picture(head_of("islander"), 0.54, -2, 19)),
    ("#b8282e", picture("sabre", 0.9, turn=40) + at(0, 0, picture("sabre", 0.9, turn=40), flip=True)),
    ("#8c3c9c", picture("puffball", 0.92)),
    ("#4c3c8c", picture("moon", 0.95)),
)], AREA, SHAPE, ZOOM)


def badge(colour, icon):
    return inked(slab(-13, -7, 29, 14, 7), colour, pen=0.5, outline=2) + at(-9, 0, sprite(icon, outline=5), 0.38)


# Strength, seconds, pace, and the star of a book that lifts a limit.
declare("Book_badge_spr", [badge("#1f8ca8", "bolt"), badge("#8c4c9c", "hourglass"), badge("#2e8c58", "boot"),
                           at(3, 1, sprite("star", outline=4.4), 0.48)], centred(40, 28), zoom=3)
