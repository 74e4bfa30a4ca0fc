"""The pictures of the commands, and the badge in which they move while a hero works."""
import math
import random

from kit.drawing import INK, SHADOW, at, darker, fill, glow, line, new_id, oval, polyline, smooth, sprite
from kit.interface import inked
from kit.sheet import centred, declare


def icon(name, scale=1, turn=0, x=0, y=0, **slots):
    return at(x, y, sprite(name, outline=3.6 / scale, **slots), scale, turn)


# In the order of `icons` in src/heroes/work_badge.h.
declare("Icons_spr", [
    icon("shovel", 0.76, 42, 1, -1),
    icon("apple", y=2),
    icon("arrow", turn=-90, tint="#ffcf2e"),
    icon("pointing-hand", turn=-18),
    icon("magnifier"),
    icon("way-out"),
    icon("lion", gape=1),
    icon("palm-tree"),
    icon("mud-pail"),
    icon("moon"),
    icon("campfire"),
    icon("sand-pit"),
    icon("honey-pot"),
    icon("drum") + icon("beater", 0.9, -140, 17, 10),
], centred(58), zoom=3)


# The badge

def arc(share, radius):
    """Clockwise from the top."""
    steps = max(1, round(60 * share))
    return polyline([(radius * math.sin(a), -radius * math.cos(a))
                     for a in (math.tau * share * i / steps for i in range(steps + 1))])


def progress_ring(share):
    track = line(oval(0, 0, 21, 21), INK, 6.6) + line(oval(0, 0, 21, 21), "#5a4652", 3.8)
    return track + (line(arc(share, 21), "#e4e4e4", 4) + line(arc(share, 21.6), "#ffffff", 2) if share else "")


declare("Progressbar_spr", [progress_ring(n / 60) for n in range(61)], centred(52))
declare("Work_badge_spr", glow(1.5, 3, 29, 29, SHADOW, 0.55, 0.7) + line(oval(0, 0, 23.6, 23.6), "#fff6d0", 4, 0.9)
        + inked(oval(0, 0, 22, 22), "#fdf0c8", glow(0, 2, 19, 19, "#ffffff", 0.8)), centred(66))


def bitten(bites):
    """An apple with that many bites out of it."""
    if bites > 5:
        return icon("apple-core", 0.85, (bites - 7) * 14)
    places = ((20, -4), (17, 8), (-20, -3), (12, 1), (-15, 7))[:bites]
    teeth = "".join(oval(x + dx, y + dy, 5.5, 5.5) for x, y in places for dx, dy in ((0, -4), (0, 4), (-3 * x / abs(x), 0)))
    whole, eaten = new_id(), new_id()
    skin = "M0 -12 C10 -19 21 -11 19 2 C17 15 8 21 0 17 C-8 21 -17 15 -19 2 C-21 -11 -10 -19 0 -12Z"
    flesh = (f'<clipPath id="{whole}"><path d="{skin}"/></clipPath>'
             f'<g clip-path="url(#{whole})">{line(teeth, "#fff3c8", 8)}{line(teeth, INK, 2.6)}</g>') if bites else ""
    mask = f'<mask id="{eaten}">{fill("M-40 -40H40V40H-40Z", "#ffffff")}{fill(teeth, "#000000")}</mask>'
    return at(0, 1, f'{mask}<g mask="url(#{eaten})">{icon("apple")}{flesh}</g>', 0.85, (-5, 5)[bites % 2])


def roar(gape, reach):
    waves = "".join(f"M{side * r} {-r * 0.4}Q{side * r * 1.2} 0 {side * r} {r * 0.4}" for side in (-1, 1) for r in reach)
    return line(waves, INK, 4.6) + line(waves, "#ffffff", 2.2) + icon("lion", 0.78 + 0.14 * gape, gape=gape)


declare("Eat_icon_spr", [bitten(n) for n in range(9)], centred(52))
declare("Dig_icon_spr", [icon("earth-heap", 0.9), icon("shovel", 0.62, -35, 4, 6)], centred(64))
declare("Research_icon_spr", [icon("magnifier", 1.4, 90), icon("tablet", 1.1)], centred(72))
declare("Shaman_icon_spr", [icon("drum", 0.9, x=9, y=8), icon("beater", 0.9)], centred(68))
declare("Howl_icon_spr", [roar(0.35, ()), roar(0.75, (24,)), roar(1.1, (25, 32))], centred(80))
declare("Mud_icon_spr", icon("mud-splat", x=-8), centred(56))
declare("Bubble_icon_spr", inked(oval(0, 0, 3.6, 3.6), "#f3d08c", fill(oval(-1.2, -1.2, 1, 0.8), "#ffffff"), 0.3, 1.4),
        centred(12), zoom=3)


def slate(seed, colour):
    rng = random.Random(seed)
    corners = ((-25, -20), (-18, -25), (2, -24), (20, -25), (26, -17), (25, 3), (26, 20), (17, 25), (-4, 24), (-20, 25),
               (-26, 17), (-25, -2))
    outline = smooth([(x + rng.uniform(-1.5, 1.5), y + rng.uniform(-1.5, 1.5)) for x, y in corners])
    cracks = line(f"M{rng.randint(-14, 14)} -26l2 5l-3 3M-26 {rng.randint(0, 14)}l5 1l2 3", darker(colour, 0.6), 0.9)
    return line(outline, "#fff6d0", 6, 0.9) + inked(outline, colour, cracks)


# The game draws the figure of the level's rune stones on a slate, with a mark for each stone.
declare("Quiz_spr", [slate(*look) for look in enumerate(("#5f6484", "#6a5a78", "#4f6c78", "#70605c", "#566c5e", "#525a8c"))],
        centred(60), zoom=3)
declare("Quiz_mark_spr", inked(oval(0, 0, 2.8, 2.8), "#fff6d0", pen=0.3, outline=1.6), centred(10), zoom=3)
