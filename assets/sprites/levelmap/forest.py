"""The forest by day."""
from random import Random

from kit.drawing import SHADOW, glow
from kit.scenery import RAMPS, bush, fern, flowering, plantain
from kit.sheet import declare
from levelmap._plants import TREE_AREA, trees

declare("Tree_spr", trees(), TREE_AREA)


def low_plant(plant, ramp, seed):
    rng = Random(seed)
    radius = rng.uniform(6, 8)
    return glow(1.5, -1, radius * 1.4, radius, SHADOW, 0.4, 0.3) + plant(rng, RAMPS[ramp], radius)


UNDERGROWTH = [(plant, ramp) for plant in (fern, plantain, bush, fern, bush) for ramp in ("lime", "green", "teal")]
UNDERGROWTH += [(flowering, "green"), (flowering, "lime")]
declare("Undergrowth_spr", [low_plant(*kind, seed) for seed, kind in enumerate(UNDERGROWTH)], (-14, -16, 28, 26))
