"""The forest's trees, shared by its day and night sheets."""
from random import Random

from kit.drawing import SHADOW, at, glow
from kit.scenery import RAMPS, banana, broadleaf, bush, giant, palm

TREE_AREA = (-34, -56, 68, 76)

# One row of variants for each amount of room, from the wayside to the deep thicket: crown radius, plants.
ROWS = (
    (13, [(broadleaf, "lime")] * 4 + [(broadleaf, "green")] * 3 + [(bush, "lime"), (bush, "green"), (bush, "green")]
     + [(banana, "lime"), (banana, "green"), (banana, "teal"), (palm, "lime"), (palm, "green"), (broadleaf, "teal")]),
    (15, [(broadleaf, "green")] * 6 + [(broadleaf, "lime")] * 2 + [(broadleaf, "teal")] * 2
     + [(palm, "lime"), (palm, "lime"), (palm, "green"), (banana, "lime"), (banana, "green"), (giant, "gold")]),
    (18, [(broadleaf, "green")] * 4 + [(broadleaf, "teal")] * 6
     + [(broadleaf, "lime"), (palm, "green"), (palm, "lime"), (banana, "green"), (giant, "green"), (broadleaf, "deep")]),
    (20, [(broadleaf, "teal")] * 6 + [(broadleaf, "deep")] * 6
     + [(palm, "teal"), (palm, "green"), (banana, "teal"), (giant, "teal")]),
)

# How high each plant carries its crown, in crown radii, and how high that is to be above its place in the tree table.
CROWNS = {broadleaf: (1.34, 19), bush: (0.45, 14), banana: (1.0, 18), palm: (1.55, 23),
          giant: (1.8, 24)}


def tree(plant, ramp, radius, seed):
    height, wanted = CROWNS[plant]
    foot = height * radius - wanted
    shade = glow(3, foot - radius * 0.5, radius * 1.45, radius * 1.1, SHADOW, 0.55, 0.35)
    return shade + at(0, foot, plant(Random(seed), RAMPS[ramp], radius))


def trees():
    return [tree(plant, ramp, radius, radius * 100 + i) for radius, row in ROWS for i, (plant, ramp) in enumerate(row)]
