"""The deer, the monkey and its liana, and the bee."""
import math
from random import Random

from _rig import LEGS, ZOOM, Model, cycle, gallop
from kit.drawing import INK, SHADOW, form, glow, lighter, line, polyline
from kit.scenery import RAMPS, leaf, leafy
from kit.sheet import box, centred, circle, declare


def declare_poses(name, drawing, size, poses):
    """Deer and monkeys stand at scale 0.8, eat at 0.7 and run at 0.6."""
    model = Model(drawing, size, shown_at=0.8)
    declare(name, [model.body(pose) for pose in poses], (-48, -58, 96, 84), circle(14), ZOOM)


def alert(phase):
    return {"head": -4 * math.sin(phase / 2) ** 2, "ear": 14 * math.sin(phase), "trail": 20 * math.sin(2 * phase)}


def nibbling(phase):
    return {"head": (5 * math.sin(2 * phase), 0, 2 * math.cos(phase)), "ear": 12 * math.sin(phase), "eye": "shut-eye",
            "trail": 18 * math.sin(phase), "grass": -8 * math.sin(2 * phase)}


def scratching(phase):
    return {"head": -6 * math.sin(phase), "trail": 12 * math.cos(phase), "wrist": 24 * math.sin(2 * phase)}


def munching(phase):
    bite = math.sin(phase)
    pose = {"head": 3 * bite + 2 * math.sin(2 * phase), "arm": -6 - 14 * bite, "trail": 10 * math.cos(phase)}
    return {**pose, "eye": "shut-eye"} if bite > 0.5 else pose


STARTLED = {"body": (0, 0, 3), "head": -12, "ear": 34, "trail": 30, "eye": "wide-eye",
            **{leg: -16 if leg.startswith("fore") else 16 for leg in LEGS}}

declare_poses("Deer_spr", "deer", 0.28, [alert(phase) for phase in cycle(12)])
declare_poses("Deer_run_spr", "deer", 0.31, [gallop(frame) for frame in range(8)])
declare_poses("Deer_busy_spr", "grazing-deer", 0.31, [nibbling(phase) for phase in cycle(8)])
declare_poses("Deer_scared_spr", "deer", 0.28, [STARTLED])

declare_poses("Monkey_spr", "monkey", 0.31, [scratching(phase) for phase in cycle(8)])
declare_poses("Monkey_run_spr", "leaping-monkey", 0.37, [gallop(frame) for frame in range(8)])
declare_poses("Monkey_busy_spr", "eating-monkey", 0.35, [munching(phase) for phase in cycle(8)])

LIANA_HALF = 46


def liana():
    """Two twisted vines slung from crown to crown across open ground, seen from above."""
    rng = Random(12)
    _, _, mid, light, sun = RAMPS["green"]

    def strand(phase):
        return polyline([(x, 2.4 * math.sin(x / 8 + phase) + 3 * (1 - (x / LIANA_HALF) ** 2))
                         for x in range(-LIANA_HALF, LIANA_HALF + 1, 2)])

    body = glow(0, 10, LIANA_HALF * 0.9, 5, SHADOW, 0.35)
    for phase, bark in ((math.pi, "#6b4a2a"), (0, "#94683a")):
        d = strand(phase)
        body += line(d, INK, 4.4) + line(d, bark, 2.6) + line(d, lighter(bark, 0.5), 0.7, 0.7)
    for i, x in enumerate(range(-LIANA_HALF + 12, LIANA_HALF - 9, 9)):
        side = 1 if i % 2 else -1
        y = 3 * (1 - (x / LIANA_HALF) ** 2)
        body += form(leaf(x, y, 8 * rng.uniform(0.85, 1.1), side * 1.57 + rng.uniform(-0.5, 0.5), 0.36),
                     rng.choice((mid, light)), pen=0.9)
    for end in (-1, 1):
        x = end * (LIANA_HALF - 2)
        body += form(leafy(rng, x, 0, 11), mid, pen=1.1)
        body += "".join(form(leaf(x - end * 4, y, 8, a + (0 if end > 0 else math.pi), 0.34), colour, pen=0.8)
                        for y, a, colour in ((-3, -0.7, mid), (2, 0.4, light), (-1, -0.1, sun)))
    return body


declare("Liana_spr", liana(), centred(2 * LIANA_HALF + 28, 40), box(-LIANA_HALF, -9, 2 * LIANA_HALF, 18))

BEE = Model("bee", 0.3, feet=0)
declare("Bee_spr", [BEE.body({"body": (3 * math.sin(phase), 0, 3 * math.cos(phase)), "trail": 6 * math.sin(phase),
                              "wing-near": beat, "wing-far": beat + 30})
                    for phase, beat in zip(cycle(4), (-4, -58, -18, -72))], centred(40), circle(5), ZOOM)
