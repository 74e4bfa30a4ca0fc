"""Those who stand beside a dialog. Their origin is between their feet."""
from pathlib import Path

from heroes._poses import Body
from kit.drawing import REST, STAND, at, figure, glow, load_drawings, sprite
from kit.sheet import declare

load_drawings(Path(__file__).parents[1] / "levelmap" / "svg")

AREA = (-110, -260, 220, 280)
SIZE = 1.3
HEROES = ("jack", "anna", "louis", "doctor")


def cheering(hero):
    body = Body(hero, lean=-5)
    name, pose = body.posed((body.by_neck(-42, -14), body.by_neck(46, -16)), feet=((-15, 0), (16, 0)), head=-7, trail=14,
                            eyes="happy", mouth="wide")
    return figure(name, 0, 0, pose, SIZE)


def pirate(heave):
    """He laughs and holds up a coin."""
    pose = {**STAND, "body": -3 * heave, "head": (-9 * heave, 0, -1.5 * heave), "shoulder-near": 50, "elbow-near": -92,
            "shoulder-far": -50 - 22 * heave, "elbow-far": -70 - 14 * heave}
    return figure("pirate", 0, 0, pose, SIZE, flip=True)


# Each hero listening, and then each one cheering.
declare("Guest_hero_spr", [figure(hero, 0, 0, REST[hero], SIZE) for hero in HEROES] + [cheering(hero) for hero in HEROES], AREA)
declare("Toviman_spr", figure("islander", 0, 0, REST["islander"], SIZE), AREA)
declare("Pirate_spr", [pirate(frame / 4) for frame in range(5)], AREA)
declare("Gru_free_spr", glow(4, -1, 66, 16, "#4e2418", 0.5, 0.45) + at(0, -160, sprite("captain-standing"), flip=True), AREA)
