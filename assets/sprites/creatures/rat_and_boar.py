"""The rat and the boar, who keep to their own rounds."""
import math
import random

from _rig import AREA, ZOOM, Model, cycle, dazed, declare_predator, gallop, shining_eye, shining_eyes
from kit.drawing import at, blob, fill, group, split
from kit.sheet import circle, declare

RAT = Model("rat", 0.27)
BOAR = Model("boar", 0.29)


def twitching(phase):
    return {"head": -5 * math.sin(phase) + 3 * math.sin(3 * phase), "ear": 10 * math.sin(2 * phase),
            "trail": 14 * math.cos(phase), "fore-near": -28 * max(0, math.sin(phase)),
            "low-fore-near": 60 * max(0, math.sin(phase))}


def breathing(frame):
    """Frame 1 is all breathed out and 4 all in: the head comes up and a forefoot paws the ground.

    Only the head and that foreleg move, so that the trunk can be drawn once and they over it."""
    full = (frame - 1) / 3
    return {"head": 9 - 18 * full, "ear": -14 + 24 * full, "fore-near": -34 * full, "low-fore-near": 70 * full}


def in_front(part):
    """The head and the near foreleg, which the boar moves as it breathes."""
    return part.get("data-joint") == "head" or (part.get("data-end"), part.get("data-side")) == ("fore", "near")


def steam(frame):
    """The snort that leaves the boar's snout."""
    rng = random.Random(frame)
    puffs = "".join(fill(blob(rng, x + 3 * frame, y + rise * frame, size + frame * 0.7, size * 0.8 + frame * 0.6, 9, 0.2), "#ffffff")
                    for x, y, rise, size in ((27, 1, 1.4, 2.4), (28, -3, -1.2, 2), (25, 3, 1.8, 1.4)))
    return group(puffs, opacity=0.95 - 0.22 * frame)


RAT_EYES = shining_eyes("#ff7ad0")
declare_predator("Rat_spr", RAT, [twitching(phase) for phase in cycle(8)], RAT_EYES)
declare_predator("Rat_run_spr", RAT, [{**gallop(frame), "trail": -40 + 14 * math.sin(phase)}
                                      for frame, phase in enumerate(cycle(8))], RAT_EYES)
declare_predator("Rat_stunned_spr", RAT, [dazed(phase, 4) for phase in cycle(6)], RAT_EYES)

BOAR_EYES = shining_eyes("#ff3820")
# Frame 0 of the standing boar is its trunk alone, and frames 1 to 4 are the breath drawn over it; the eyes of frame
# 0 are those of a boar that has breathed out.
BREATH = [breathing(max(frame, 1)) for frame in range(5)]
CHARGE = [{**gallop(frame, 0.55), "head": 12} for frame in range(8)]
TRUNK, BREATHER = (Model(part, 0.29) for part in split("boar", in_front))
declare("Boar_spr", [TRUNK.body({})] + [BREATHER.over(TRUNK, pose) for pose in BREATH[1:]], AREA, circle(11), ZOOM)
declare("Boar_eyes", [BOAR.attach(pose, "eye", BOAR_EYES) for pose in BREATH], AREA, zoom=ZOOM)
declare_predator("Boar_run_spr", BOAR, CHARGE, BOAR_EYES)
declare_predator("Boar_stunned_spr", BOAR, [dazed(phase, 5) for phase in cycle(6)], BOAR_EYES)
for name, poses in (("Boar_glare_spr", BREATH), ("Boar_run_glare_spr", CHARGE)):
    declare(name, [BOAR.attach(pose, "eye", at(0, 0, shining_eye("#ff2010") * 2, 1.25)) for pose in poses], AREA, zoom=ZOOM)
declare("Steam_spr", [steam(frame) for frame in range(3)], AREA)
