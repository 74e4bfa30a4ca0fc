"""The islanders' stall, its cards with the five treasures, and the signs of a purchase."""
import math
from random import Random

from _scenes import borrow_drawings, forest, hibiscus, leaf_fan, rays, rect, row, wash
from heroes._poses import head_of
from kit.drawing import INK, SHADOW, at, blur, clip, fill, form, glow, line, oval, smooth, sprite
from kit.interface import button, inked, plank, slab
from kit.sheet import box, centred, circle, declare

borrow_drawings("heroes", "levelmap", "dialogs")
rng = Random(23)
GOLD, BAMBOO = "#f6bc44", "#d9b05c"


def thing(name, x, y, scale=1, turn=0, **slots):
    return at(x, y, sprite(name, outline=2.8 / scale, **slots), scale, turn)


def bamboo(x, top, bottom, width=18):
    return "".join(inked(slab(x - width / 2, y, width, 46, 4), BAMBOO, line(f"M{x - 2} {y + 8}v20", "#a87c34", 0.8))
                   for y in range(top, bottom, 46))


def jungle():
    trees = forest(rng, [spot for y in (235, 300, 360, 420) for spot in row(rng, -20, 820, y, 48, 2, 12)])
    return (wash(rect(0, 90, 800, 300), "#5cc8e0", "#d8f4d0", "#1a6650", "#0d3d33") + blur(trees, 1.6)
            + fill(rect(0, 0, 800, 480), SHADOW, 0.22))


def awning():
    stripes = ""
    for n in range(-1, 15):
        left, top = n * 800 / 14, 60 + n * 680 / 14
        right = left + 800 / 14
        colour = "#fff0cc" if n % 2 else "#e8503c"
        stripes += inked(f"M{top:.1f} -4 L{top + 680 / 14:.1f} -4 L{right:.1f} 84 L{left:.1f} 84Z", colour, outline=1.6)
        stripes += inked(f"M{left:.1f} 84 L{right:.1f} 84 C{right:.1f} 120 {left:.1f} 120 {left:.1f} 84Z", colour, outline=2.4)
    return blur(fill(rect(-20, 0, 840, 122), INK, 0.55), 8) + stripes + line("M0 84H800", INK, 5) + line("M0 84H800", GOLD, 2.6)


def garland():
    """Strings of shells and beads under the awning."""
    swags = ""
    for left in range(0, 800, 200):
        swags += line(f"M{left} 104Q{left + 100} 156 {left + 200} 104", INK, 1.6)
        for n in range(1, 12):
            share = n / 12
            size, colour = ((5, "#fff0cc"), (3.4, "#22b0a8"), (3.4, "#ffcb3d"))[n % 3]
            swags += inked(oval(left + 200 * share, 104 + 104 * share * (1 - share), size * 0.85, size), colour, pen=0.4, outline=1.6)
    return swags


def counter():
    front = "".join(bamboo(x, 422 - rng.randint(0, 20), 480, 20) for x in range(10, 800, 20))
    cloth = "M250 420 L550 420 L550 458 L400 478 L250 458Z"
    weave = (line("M250 450L400 469L550 450", "#ffcb3d", 3)
             + "".join(fill(f"M{x - 9} 438l9 -8l9 8l-9 8Z", "#fff0cc") for x in range(275, 540, 25)))
    top = rect(-4, 384, 808, 28)
    return (front + fill(rect(0, 420, 800, 14), INK, 0.35) + inked(cloth, "#1f8ca8", weave) + wash(top, "#8f5630", "#d9a060")
            + line(top, INK, 2) + plank(rng, -8, 410, 816, 16, "#a8683a") + thing(head_of("islander"), 397, 474, 0.8))


def wares():
    leaves = "".join(at(x, 488, leaf_fan(rng, [side * turn for turn in (75, 10, 42)], 84)) for x, side in ((6, 1), (794, -1)))
    return (leaves + at(34, 456, hibiscus()) + at(768, 458, hibiscus("#ffcb3d")) + thing("chest", 150, 458, 1.25)
            + thing("ruby", 190, 468, 0.55, 18) + thing("coin", 112, 470, 0.5) + thing("honey-pot", 640, 456, 1.2)
            + thing("banana-bunch", 684, 460, 0.9, -30))


declare("Shop_stall_spr", jungle() + bamboo(12, 90, 400) + bamboo(788, 90, 400) + garland() + awning() + counter() + wares(),
        (0, 0, 800, 480))


def card():
    """A carved shrine. Its plaque is 75 above the origin and its price plate 93 below."""
    frame = "M-92 120 L-92 -78 C-92 -112 -44 -112 0 -128 C44 -112 92 -112 92 -78 L92 120Z"
    cloth = "M-80 70 L-80 -74 C-80 -102 -40 -101 0 -116 C40 -101 80 -102 80 -74 L80 70Z"
    notches = "".join(fill(f"M{x} {y}l3 5l-3 5l-3 -5Z", GOLD) for x in (-86, 86) for y in range(-72, 60, 16))
    light = rays(0, 8, 110, 14, "#fff0a0", 0.5) + glow(0, 8, 76, 76, "#ffe078", 0.6) + at(4, 5, blur(line(cloth, INK, 10, 0.6), 4))
    stand = "M-66 52 L66 52 L84 68 L-84 68Z"
    return (glow(6, 128, 108, 14, INK, 0.7, 0.6) + inked(frame, "#9c5e34", notches, outline=3.4) + wash(cloth, "#3c2460", "#7c347c")
            + clip(cloth, light) + line(cloth, GOLD, 2) + wash(stand, "#b9743a", "#e8b878") + line(stand, INK, 1.6)
            + plank(rng, -94, 68, 188, 58, "#8f5630") + plank(rng, -98, 64, 196, 8, "#c98a46") + plank(rng, -98, 120, 196, 10, "#7c4426")
            + inked(slab(-58, -93, 116, 36, 12), GOLD) + form(slab(-54, -89, 108, 28, 9), "#fdf0c8", pen=0.6))


declare("Shop_card_spr", card(), (-112, -134, 232, 280), box(-98, -148, 196, 258))


def treasure(name):
    glints = thing("sparkle", -52, -34, 0.7) + thing("sparkle", 62, 30, 0.5)
    return glow(3, 59, 56, 7, INK, 0.7, 0.5) + at(0, 60, sprite(name, outline=3.2), 1.02) + glints


declare("Shop_treasure_spr", [treasure(name) for name in ("sun-plate", "jade-snake", "jaguar-bench", "golden-monkey", "firebird")],
        centred(160, 140))


def price_plate(colour):
    shine = fill(slab(-58, -15, 116, 13, 7), "#ffffff", 0.22)
    return inked(slab(-70, -21, 140, 42, 19), GOLD) + form(slab(-66, -17, 132, 34, 16), colour, shine)


# The plate, a greyed plate that the shop does not show (a sold card keeps its own), and the plate's glow.
declare("Shop_price_plate", [price_plate("#3fa02c"), price_plate("#7c6860"),
                             blur(line(slab(-70, -21, 140, 42, 19), "#fff6a0", 6), 3) + fill(slab(-66, -17, 132, 34, 16), "#d8ff80", 0.35)],
        centred(164, 66))
# A price is so many of the islanders' coins.
declare("Price_spr2", ["".join(thing("coin", 21 * (n - (count - 1) / 2), 0, 0.66) for n in range(count)) for count in range(1, 6)],
        centred(124, 36))


def rosette(stars):
    edge = smooth([(r * math.cos(n * math.pi / 12), r * math.sin(n * math.pi / 12)) for n, r in enumerate((35, 25) * 12)])
    places = ([(0, 0, 0.85)], [(-9, 3, 0.58), (9, -3, 0.58)], [(0, -9, 0.5), (-10, 7, 0.5), (10, 7, 0.5)])[stars - 1]
    return inked(edge, "#e8402e", line(oval(0, 0, 23, 23), "#ffcb3d", 1.2), outline=3.4) + "".join(thing("star", *place) for place in places)


declare("Discount_spr", [rosette(stars) for stars in (1, 2, 3)], centred(72))

# The game shows these two at 1.6 times their size.
WAIT_FRAMES = 24


def sign(colour, icon):
    return at(0, 0, button(colour, icon), 0.58)


# A press on the round sign is a press on the panel.
SIGN = circle(16)
declare("Buy_wait_spr", [sign("#1f8ca8", thing("hourglass", 0, 0, 0.75, 360 * n / WAIT_FRAMES)) for n in range(WAIT_FRAMES)],
        centred(44), shape=SIGN, zoom=3.2)
CROSS = "M-8 -8L8 8M8 -8L-8 8"
declare("Buy_outcome_spr", [sign("#c8382e", line(CROSS, INK, 9) + line(CROSS, "#ffffff", 5.6)), sign("#3fa02c", thing("tick", -1, 1, 0.8))],
        centred(44), shape=SIGN, zoom=3.2)
# It runs off the right edge of the view.
declare("Buy_slip_spr", blur(fill(rect(0, -10, 340, 30), SHADOW, 0.5), 2) + inked("M-10 -15 L340 -15 L340 15 L-10 15 L0 0Z", "#fdf0c8"),
        (-14, -20, 340, 46))
