"""The forest floor and the trails worn into it."""
from random import Random

from kit.drawing import at, blob, fill, glow, oval
from kit.interface import inked, slab
from kit.scenery import flower, leaf, stone, tuft
from kit.sheet import centred, declare
from levelmap._tiles import TILE, TILE_AREA, mottle, strewn

rng = Random(11)
VARIANTS = range(5)


def forest_floor():
    return (fill(TILE, "#5c8a38") + mottle(rng, 70, ("#78a03c", "#44783a", "#8c8c44", "#94844a"), 0.5)
            + strewn(rng, 160, lambda: fill(leaf(0, 0, 3.4, rng.uniform(0, 6)), rng.choice(("#b09850", "#7c6434")), 0.7))
            + strewn(rng, 420, lambda: tuft(rng, 0, 0, rng.choice(("#3f7a34", "#96c44a")), 4)))


def grit(count, rx, ry):
    body = ""
    for _ in range(count):
        x, y, size = rng.uniform(-rx, rx), rng.uniform(-ry, ry), rng.uniform(0.4, 1)
        body += fill(oval(x + 0.3, y + 0.4, size * 1.3, size), "#a8763e", 0.6) + fill(oval(x, y, size * 1.2, size * 0.8), "#fdeec4")
    return body


def sunlit_grass(rx, ry):
    """The bright verge of a trail: a soft spot with a lighter or a deeper patch, never twice the same."""
    body = glow(rng.uniform(-2, 2), rng.uniform(-1.5, 1.5), rx * rng.uniform(0.9, 1), ry * rng.uniform(0.85, 1),
                rng.choice(("#a4cc48", "#9cc844", "#acd04c")), 0.9, 0.5)
    for _ in range(2):
        side = rng.choice((-1, 1))
        colour, opacity = rng.choice((("#c4dc5c", 0.45), ("#7cb040", 0.4), ("#b8d454", 0.5)))
        body += glow(side * rng.uniform(0.3, 0.55) * rx, rng.uniform(-0.35, 0.35) * ry, rx * rng.uniform(0.3, 0.45),
                     ry * rng.uniform(0.35, 0.5), colour, opacity)
    return body


def worn(rx, ry):
    """Three rows of dabs, which are painted one layer after the other: sunlit grass, the trail's rim, its earth."""
    grass = [sunlit_grass(rx + 17, ry + 13) for _ in VARIANTS]
    rim = [fill(blob(rng, 0, 0, rx + 3.4, ry + 1.3, 16, 0.08), "#8a7634", 0.55)
           + fill(blob(rng, 0, 0, rx + 2.4, ry + 0.3, 16, 0.08), "#c99650") for _ in VARIANTS]
    earth = [fill(blob(rng, 0, 0, rx + 1, ry - 1.7, 14, 0.13), "#e6bb70")
             + fill(blob(rng, rng.uniform(-3, 3), rng.uniform(-2, 2), rx * 0.4, 1.1, 8, 0.3), "#d4a45c", 0.6)
             + grit(2, rx * 0.6, ry - 2) for _ in VARIANTS]
    return grass + rim + earth


declare("Ground_spr", forest_floor(), TILE_AREA, tiled=True)
declare("Road_spr", worn(11, 6.6), centred(60, 44))
declare("Road_end_spr", worn(23, 18), centred(84, 66))
declare("Tuft_spr", [tuft(rng, 0, 1.5, colour, size) for colour in ("#5aa034", "#86be3c", "#3f8a34") for size in (3.5, 4.5, 5.5)]
        + [tuft(rng, 0, 1.5, "#5aa034", 4) + flower(0, -2, colour, 0.9) for colour in ("#fff8e0", "#ffe04a")], centred(14))
declare("Pebble_spr", [at(0, 0, stone(0, 0, size), flip=flip) for size in (0.12, 0.16, 0.21) for flip in (False, True)], centred(16))
declare("Smell_texture", "".join(glow(x, y, r, r * 0.7, "#f4ffd0", 0.9) for x, y, r in ((-12, 2, 20), (10, -6, 16), (16, 9, 12))),
        centred(72, 48), zoom=1)


def jetty():
    """Where a trail meets the water, which lies to the right."""
    boards = "".join(inked(slab(x, -6 + rng.uniform(-0.6, 0.6), 3.6, 12, 1), "#d9a058", pen=0.3, outline=1.1)
                     for x in (-7, -3.4, 0.2))
    posts = "".join(inked(oval(3.4, y, 1.9, 1.9), "#8a5028", pen=0.4, outline=1.6) for y in (-6.6, 6.6))
    return at(0, 0, boards + posts, 0.9)


declare("Jetty_spr", jetty(), centred(22))

# Stretched over the finished ground: sunlight from the upper left, and shade toward the edges.
declare("Daylight_spr", '<radialGradient id="shade" cx=".47" cy=".46" r=".72"><stop offset=".55" stop-color="#06282e" '
        'stop-opacity="0"/><stop offset="1" stop-color="#06282e" stop-opacity=".5"/></radialGradient>'
        + fill("M0 0H200V120H0Z", "url(#shade)") + glow(70, 40, 70, 40, "#fff4b0", 0.1), (0, 0, 200, 120))
