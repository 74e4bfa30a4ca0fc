"""The crocodile: from the side while it basks, from above while it swims."""
import math

from _rig import Model, cycle, declare_predator, shining_eyes
from kit.drawing import PLAY_OUTLINE, at, aura, group, line, sprite
from kit.sheet import centred, circle, declare

BASKING = Model("crocodile", 0.28, shown_at=0.9, feet=9)
SWIMMING = Model("swimming-crocodile", 0.27, shown_at=0.5, feet=0)
EYES = shining_eyes("#8cf83c")


def yawning(phase):
    gape = math.sin(phase / 2) ** 4
    pose = {"body": (0, 0, 0.8 * math.sin(2 * phase)), "head": -4 * gape, "jaw": 5 - 32 * gape + math.sin(phase)}
    return {**pose, "eye": "shut-eye"} if gape > 0.7 else pose


def stroke(phase):
    return {"body": 3 * math.sin(phase), "head": -6 * math.sin(phase), "tail": 16 * math.sin(phase - 1),
            "tail-tip": 26 * math.sin(phase - 2), "fore": 24 * math.sin(phase), "hind": -24 * math.sin(phase)}


def afloat(phase):
    """The foam around it, and the ripples that its snout sheds."""
    ripples = ""
    for wave in range(3):
        age = (wave + phase / math.tau) / 3
        x, y = 92 - 150 * age, 18 + 30 * age
        ripples += line(f"M{x} {y} q-14 9 -36 10 M{x} {-y} q-14 -9 -36 -10", "#eafffc", 4.5, 0.9 * math.sin(math.pi * age) ** 0.5)
    pose = stroke(phase)
    foam = group(aura(SWIMMING.drawing, pose, 15, "#dcfff8"), opacity=0.6)
    return SWIMMING.place(ripples + foam + sprite(SWIMMING.drawing, pose, PLAY_OUTLINE))


declare_predator("Croc_spr", BASKING, [yawning(phase) for phase in cycle(12)], EYES, radius=13)
declare_predator("Croc_stunned_spr", BASKING, [{"head": 4 * math.sin(phase), "jaw": -8 + 5 * math.cos(phase), "eye": "dizzy-eye"}
                                               for phase in cycle(6)], EYES, radius=13)
declare("Croc_swim_spr", [afloat(phase) for phase in cycle(8)], centred(128, 76), circle(24), zoom=1.5)
declare("Croc_swim_eyes", [SWIMMING.attach(stroke(phase), "eye", at(2, 0, EYES, 0.85, turn=-90))
                           for phase in cycle(8)], centred(128, 76), zoom=1.5)
