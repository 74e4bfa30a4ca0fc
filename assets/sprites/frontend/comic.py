"""The comic before level 46: the elder's drum under the waking mountain, and Captain Bruno's fly-past."""
from random import Random

from _scenes import borrow_drawings, cloud, forest, leaf_fan, rays, rect, ridge, row, shadow, vine, volcano, wash
from kit.drawing import REST, at, blob, fill, glow, line, sprite
from kit.scenery import VIEW, broadleaf, giant, palm, stone
from kit.sheet import declare

borrow_drawings("levelmap")
rng = Random(46)


def torch(x, y):
    flame = (glow(0, -112, 70, 70, "#ffb040", 0.7) + fill("M2 -140C22 -112 14 -96 0 -96C-18 -96 -16 -116 2 -140Z", "#ff8a24")
             + fill("M1 -122C10 -108 7 -98 0 -98C-9 -98 -7 -110 1 -122Z", "#fff3a0"))
    return at(x, y, line("M0 0V-92", "#40201c", 8) + line("M0 0V-92", "#a8683a", 5) + flame + line("M-8 -95H8M-6 -89H6", "#e0b878", 5))


embers = "".join(glow(x, y, 6, 6, "#ffb040", 1) for x, y in ((rng.uniform(300, 780), rng.uniform(10, 200)) for _ in range(24)))
village = (wash(VIEW, "#241c50", "#7c3468", "#f0785c", "#f0785c") + rays(610, 70, 420, 14, "#ff9a6c", 0.4)
           + ridge(rng, -60, 480, 250, 90, "#5c3c74") + at(650, 44, cloud(rng, 190, "#b088a8", "#6c4470")) + at(610, 262, volcano(230, 186, "#6c5480", "#1f5c4c"))
           + embers + forest(rng, row(rng, -10, 810, 270, 34, 1.7, 8), ((broadleaf, "deep"), (palm, "teal"), (giant, "deep")))
           + wash(rect(0, 264, 800, 216), "#2f6c44", "#14403c") + wash(blob(rng, 400, 366, 380, 100, 16, 0.04), "#b9844c", "#e0ac64")
           + at(70, 300, sprite("stilt-house", outline=2), 1.7) + at(736, 306, sprite("moon-idol", outline=2), 1.8)
           + "".join(stone(rng.uniform(80, 720), rng.uniform(380, 450), rng.uniform(0.3, 0.6)) for _ in range(9))
           + glow(400, 330, 300, 130, "#ffd870", 0.4) + torch(312, 300) + torch(488, 300))
declare("Comics_back", village, (0, 0, 800, 480))

AREA = (-110, -140, 220, 280)
for number, name in enumerate(("jack", "anna", "louis", "doctor"), 1):
    declare(f"Comics_pers{number}", shadow(4, 116, 70) + at(0, 116, sprite(name, {**REST[name], "head": -6}, 3.6), 1.35), AREA)

drumming = {**REST["islander"], "shoulder-near": -40, "elbow-near": -50, "head": 4}
declare("Comics_pers8", shadow(0, 92, 80) + at(-6, 84, sprite("islander", drumming, 3.6), 1.2) + at(22, 108, sprite("great-drum", outline=3.4), 1.1), AREA)

thicket = "".join(at(x, 44, leaf_fan(rng, (-64, 64, -32, 32, 0), size, ("#0b4040", "#115c4a", "#19744c")))
                  for x, size in ((-130, 56), (120, 60), (0, 50), (-260, 84), (256, 80), (-380, 130), (380, 130)))
declare("Comics_pers5", thicket, (-400, -110, 800, 140))
declare("Comics_pers9", "".join(vine(rng, x, 0, length) for x, length in ((-380, 130), (-340, 70), (330, 60), (372, 120)))
        + "".join(at(x, -14, leaf_fan(rng, (116, 244, 148, 212, 180), 84, ("#0b4040", "#115c4a", "#19744c"))) for x in (-390, 390)), (-420, 0, 840, 150))

# The airship and its boat are drawn mirrored, so they face left here.
declare("Comics_pers7", line("M50 110L26 214M-110 100L-96 208", "#4e2e20", 2) + at(-24, 66, sprite("envelope", outline=3), 1.35, flip=True),
        (-190, -20, 330, 240))
declare("Comics_pers6", at(-8, -50, sprite("captain-bust"), 0.66, flip=True) + at(0, -4, sprite("gondola", outline=3), 1.6, flip=True),
        (-100, -130, 200, 180))
