"""The heroes' faces."""
from heroes._poses import head_of, variant
from kit.drawing import HEROES, INK, REST, at, clip, darker, graded, lighter, line, oval, sprite
from kit.interface import inked
from kit.sheet import centred, circle, declare

NECKS = {"jack": 87, "anna": 83, "louis": 72, "doctor": 94}


def portrait(hero, colour):
    face = oval(0, 0, 22, 22)
    bust = at(-1, 13 + NECKS[hero] * 0.46, sprite(hero, {**REST[hero], "body": 0}), 0.46)
    return (inked(oval(0, 0, 25, 25), "#f6bc44") + graded(face, darker(colour, 0.3), lighter(colour, 0.45), slant=0)
            + clip(face, bust) + line(face, "#5e3014", 1.2))


def departed(hero):
    """With wings and a halo."""
    wings = "".join(at(side * 9, 8, sprite("wing", outline=3.4), 0.85, flip=side < 0) for side in (-1, 1))
    ring = oval(0, -24, 11, 3.2)
    return (wings + at(-1, 15, sprite(head_of(variant(hero, eyes="shut", mouth="shut")), outline=6), 0.42)
            + line(ring, INK, 4.4) + line(ring, "#ffe27a", 2.2))


declare("Unit_button_spr", [portrait(hero, colour) for hero, colour in HEROES.items()], centred(56), circle(11), zoom=3)
declare("Unit_death_spr", [at(0, 0, departed(hero), 1.25) for hero in HEROES], centred(84))
