"""The hyena and the wolf, who howl and follow scent."""
import math

from _rig import AREA, Model, cycle, dazed, declare_predator, gallop, howl, shining_eyes
from kit.drawing import fill, glow
from kit.sheet import declare

HOWL_FRAMES = 15


def panting(phase):
    return {"body": (0, 0, 0.7 * math.sin(2 * phase)), "head": (3 * math.sin(phase), 0, 1.2 * math.sin(2 * phase - 1)),
            "jaw": 2 + 6 * math.sin(2 * phase), "trail": 14 * math.sin(phase), "ear": 7 * math.cos(phase)}


def sniffing(phase):
    """Still at phase 0; then the nose goes up and the tail sweeps."""
    lift = math.sin(phase / 2) ** 2
    return {"head": -18 * lift + 3 * math.sin(3 * phase), "jaw": -4 * lift, "ear": -16 * math.sin(phase),
            "trail": -16 * math.sin(phase)}


def rage(length, colour):
    """A hot glow with streaks that trail behind a running hunter."""
    streaks = "".join(fill(f"M-8 {y - 2} Q{-length * 0.7} {y - 2.5} {-length * reach} {y} Q{-length * 0.7} {y + 1.5} -8 {y + 2}Z",
                           colour, 0.85) for y, reach in ((-13, 1.0), (-5, 1.2), (3, 1.05)))
    return glow(1, -6, length, 25, colour, 0.7, 0.4) + streaks


for name, howl_name, model, resting, eyes in (
        ("Hyena", "Enemy_howl_spr", Model("hyena", 0.28), panting, shining_eyes("#ffd83a")),
        ("Wolf", "Enemy_howl_spr2", Model("wolf", 0.28), sniffing, shining_eyes("#6fe8ff"))):
    declare_predator(f"{name}_spr", model, [resting(phase) for phase in cycle(10)], eyes)
    declare_predator(f"{name}_run_spr", model, [gallop(frame) for frame in range(8)], eyes)
    declare_predator(f"{name}_stunned_spr", model, [dazed(phase) for phase in cycle(6)], eyes)
    declare_predator(howl_name, model, [howl(frame, HOWL_FRAMES) for frame in range(HOWL_FRAMES)], eyes)

declare("Angry_hyena_spr", [rage(35, "#ff3820"), rage(38, "#f01848")], AREA)
