"""The deer, the monkey and the bee."""
import math

from _rig import LEGS, ZOOM, Model, cycle, gallop
from kit.sheet import centred, circle, declare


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

BEE = Model("bee", 0.3, feet=0)
declare("Bee_spr", [BEE.body({"body": (3 * math.sin(phase), 0, 3 * math.cos(phase)), "trail": 6 * math.sin(phase),
                              "wing-near": beat, "wing-far": beat + 30})
                    for phase, beat in zip(cycle(4), (-4, -58, -18, -72))], centred(40), circle(5), ZOOM)
