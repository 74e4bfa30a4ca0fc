"""The comic before level 46: the elder's drum under the waking mountain, and Captain Bruno's fly-past."""
from random import Random

from _scenes import (borrow_drawings, cloud, forest, leaf_fan, rays, rect, ridge, row, shadow, undergrowth, vine,
                     volcano, wash)
from kit.drawing import REST, at, blob, clip, fill, glow, line, ring, sprite
from kit.interface import inked
from kit.scenery import VIEW, broadleaf, giant, grain, palm, stone, tuft
from kit.sheet import declare

borrow_drawings("levelmap")
rng = Random(46)


def torch(x, y):
    flame = (glow(0, -112, 70, 70, "#ffb040", 0.7)
             + fill("M2 -140C22 -112 14 -96 0 -96C-18 -96 -16 -116 2 -140Z", "#ff8a24")
             + fill("M1 -122C10 -108 7 -98 0 -98C-9 -98 -7 -110 1 -122Z", "#fff3a0"))
    return at(x, y, line("M0 0V-92", "#40201c", 8) + line("M0 0V-92", "#a8683a", 5) + flame
              + line("M-8 -95H8M-6 -89H6", "#e0b878", 5))


def offering(x, y):
    """The rubies brought back so far, heaped on a woven mat."""
    mat = inked("M-84 -16 L70 -20 L96 20 L-66 26Z", "#34509c", line("M-76 -8L72 -12M-62 18L88 12", "#f0b23c", 3))
    heap = [(dx + 12 * tier - 40, 6 - 15 * tier) for tier in (3, 2, 1, 0) for dx in range(0, 96 - 24 * tier, 24)]
    return at(x, y, mat + glow(0, -14, 90, 60, "#ff6078", 0.7)
              + "".join(at(*place, sprite("ruby"), 0.66, rng.uniform(-35, 35)) for place in heap))


YARD = blob(rng, 400, 366, 380, 100, 16, 0.04)
embers = "".join(glow(x, y, 6, 6, "#ffb040", 1)
                 for x, y in ((rng.uniform(300, 780), rng.uniform(10, 200)) for _ in range(24)))
sky = (wash(VIEW, "#241c50", "#7c3468", "#f0785c", "#f0785c") + rays(610, 70, 420, 14, "#ff9a6c", 0.4)
       + ridge(rng, -60, 480, 250, 90, "#5c3c74"))
mountain = (at(650, 44, cloud(rng, 190, "#b088a8", "#6c4470")) + at(610, 262, volcano(230, 186, "#6c5480", "#1f5c4c"))
            + embers)
jungle = (forest(rng, row(rng, -10, 810, 270, 34, 1.7, 8), ((broadleaf, "deep"), (palm, "teal"), (giant, "deep")))
          + wash(rect(0, 264, 800, 216), "#2f6c44", "#14403c"))
yard = (line(YARD, "#7c6c38", 14, 0.6) + wash(YARD, "#b9844c", "#e0ac64") + clip(YARD, grain(0.04, 0.12))
        + "".join(tuft(rng, x, y, "#2f7c44", 15) for x, y in ring(rng, 400, 370, 366, 96, 70, 0.04))
        + "".join(stone(rng.uniform(80, 720), rng.uniform(380, 450), rng.uniform(0.3, 0.6)) for _ in range(9))
        + undergrowth(rng, -10, 810, 274, 1.2, ("deep", "teal")) + glow(400, 330, 300, 130, "#ffd870", 0.4))
village = (at(70, 300, sprite("stilt-house", outline=2), 1.7) + at(736, 306, sprite("moon-idol", outline=2), 1.8)
           + torch(312, 300) + torch(488, 300) + offering(630, 392))
declare("Comics_back", sky + mountain + jungle + yard + village, (0, 0, 800, 480))

AREA = (-110, -140, 220, 300)
for number, name in enumerate(("jack", "anna", "louis", "doctor"), 1):
    declare(f"Comics_pers{number}", shadow(4, 98, 70)
            + at(0, 98, sprite(name, {**REST[name], "head": -6}, 3.6), 1.25), AREA)

drumming = {**REST["islander"], "shoulder-near": -40, "elbow-near": -50, "head": 4}
declare("Comics_pers8", shadow(0, 128, 80) + at(-14, 122, sprite("islander", drumming, 3.6), 1.15)
        + at(14, 140, sprite("great-drum", outline=3.4), 1.1), AREA)

thicket = "".join(at(x, 44, leaf_fan(rng, (-64, 64, -32, 32, 0), size, ("#0b4040", "#115c4a", "#19744c")))
                  for x, size in ((-130, 56), (120, 60), (0, 50), (-260, 84), (256, 80), (-380, 130), (380, 130)))
declare("Comics_pers5", thicket, (-400, -110, 800, 140))
declare("Comics_pers9",
        "".join(vine(rng, x, 0, length) for x, length in ((-380, 130), (-340, 70), (330, 60), (372, 120)))
        + "".join(at(x, -14, leaf_fan(rng, (116, 244, 148, 212, 180), 84, ("#0b4040", "#115c4a", "#19744c")))
                  for x in (-390, 390)), (-420, 0, 840, 150))

# The airship and its boat are drawn mirrored, so they face left here.
declare("Comics_pers7", line("M50 70L24 172M-110 70L-94 166", "#4e2e20", 2)
        + at(-24, 30, sprite("envelope", outline=3), 1.35, flip=True),
        (-190, -20, 330, 240))
declare("Comics_pers6", at(-8, -86, sprite("captain-bust"), 0.6, flip=True)
        + at(0, -46, sprite("gondola", outline=3), 1.5, flip=True),
        (-100, -140, 200, 150))
