"""The two masked islanders."""
import math

from _rig import Model, cycle, declare_predator, keyed, shining_eyes
from kit.drawing import REST, STRIDE, at

STANCE = REST["islander"]


def watching(phase):
    """He stands tall and looks about, while the wind stirs his crest."""
    return {**STANCE, "head": (4 * math.sin(phase), 0, 0.8 * math.cos(2 * phase)), "trail": 4 * math.sin(2 * phase),
            "cloak": 3 + 3 * math.sin(phase - 1), "shoulder-near": 16 + 4 * math.cos(phase)}


def striding(frame):
    """Frame 0 to 15: a long leap from each foot, with the legs widest apart at its top."""
    phase = math.tau * frame / 16
    lean = 8
    pose = {"body": lean, "head": -6 + 2 * math.sin(2 * phase), "trail": -5 + 6 * math.sin(2 * phase - 2),
            "cloak": 16 + 9 * math.sin(2 * phase - 1), "shoulder-near": 48 * math.cos(phase - 1.2), "elbow-near": -55,
            "shoulder-far": -48 + 6 * math.cos(phase), "elbow-far": -46, "upright-far": 98}
    for side, shift, inward in (("near", 0, 7), ("far", 4, -7)):
        hip, knee, ankle = keyed(STRIDE, frame / 2 - 1.6 + shift)
        pose.update({f"hip-{side}": (1.35 * hip - lean, inward, 0), f"knee-{side}": knee + 8, f"ankle-{side}": ankle})
    return pose


def reeling(phase):
    """Knees bent, he leans on what he carries."""
    return {**STANCE, "body": (5 * math.sin(phase), 0, 4), "head": 14 + 6 * math.cos(phase), "trail": 10,
            "hip-near": -22, "knee-near": 46, "ankle-near": -24, "hip-far": -32, "knee-far": 46, "ankle-far": -14,
            "shoulder-near": 30, "elbow-near": -6}


for name, drawing, colour in (("Vakuas", "islander", "#7cf8d8"), ("Red_vakuas", "red-islander", "#ff6a30")):
    model = Model(drawing, 0.265)
    eyes = at(9, -28, shining_eyes(colour), 0.9)
    declare_predator(f"{name}_spr", model, [watching(phase) for phase in cycle(12)], eyes, "head")
    declare_predator(f"{name}_run_spr", model, [striding(frame) for frame in range(16)], eyes, "head")
    declare_predator(f"{name}_stunned_spr", model, [reeling(phase) for phase in cycle(6)], eyes, "head")
