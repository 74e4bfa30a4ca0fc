"""Clearings, and what stands on and beside them."""
import math
from random import Random

from kit.drawing import SHADOW, at, aura, blob, clip, fill, form, glow, graded, group, line, oval, polyline, ring, sprite
from kit.interface import inked, slab
from kit.scenery import RAMPS, flower, rosette, tuft
from kit.sheet import centred, circle, declare

ZONE = circle(9)
ZONE_AREA = centred(68, 56)


def clearing(seed):
    rng = Random(seed)
    floor = blob(rng, 0, 0, 21.5, 15.8, 18, 0.03)
    specks = "".join(fill(oval(x, y, 0.9, 0.6), rng.choice(("#cf9c54", "#fffbe0")), 0.8)
                     for radius in (7, 12, 17) for x, y in ring(rng, 0, 0, radius, radius * 0.7, 5, 0.2))
    tread = group(line(blob(rng, 0, 0.5, 15, 10.4), "#d4a45c", 0.8, 0.75), stroke_dasharray="11 6 3 7 17 9")
    return (line(floor, "#e6bb70", 3) + at(0, -0.9, fill(floor, "#b07c40")) + graded(floor, "#efca84", "#fbe6ac")
            + glow(0, 1, 16, 11, "#fff6d0", 0.85) + tread + specks)


def pit():
    rng = Random(2)
    clods = "".join(form(blob(rng, x, y, 2.2, 1.6, 6, 0.2), "#a8703c", pen=0.4) for x, y in ring(rng, 0, 1, 12.5, 8.4, 8, 0.1))
    hole = blob(rng, 0, 0, 9, 5.8, 9, 0.1)
    return fill(blob(rng, 0, 1, 12.5, 8.4, 13, 0.14), "#c08c4c") + graded(hole, "#4a2820", "#8a5430", slant=0) + clods


def rubies_in_pit():
    return pit() + at(-3, -2, sprite("ruby", outline=6), 0.26, -18) + at(4, 0, sprite("ruby", outline=6), 0.2, 20)


def flagstones():
    rng = Random(8)
    return "".join(form(blob(rng, x, y, 3.4, 2.4, 6, 0.15), "#f0e4c4", pen=0.3) for x, y in ring(rng, 0, 0, 18, 13, 12, 0.02))


def meadow(seed):
    rng = Random(seed)
    body = fill(blob(rng, 0, 0, 21, 15, 16, 0.12), "#8cc844", 0.92) + glow(-2, -2, 16, 11, "#c8e868", 0.8)
    spots = [p for radius, count in ((5, 3), (12, 7), (19, 11)) for p in ring(rng, 0, 0, radius, radius * 0.72, count, 0.15)]
    for x, y in sorted(spots, key=lambda p: p[1]):
        body += tuft(rng, x, y + 3, "#3f8a34", 5.5) + flower(x, y - 1, rng.choice(("#fff8e0", "#ffb0c8", "#ffe04a", "#c8b0ff")), 1.5)
    return body


def highlight():
    edge = oval(0, 0, 22, 16.4)
    return fill(edge, "#ffffff", 0.4) + line(edge, "#ffffff", 8, 0.25) + line(edge, "#ffffff", 3.2)


def monkey_nest():
    rng = Random(6)
    leaves = rosette(rng, RAMPS["gold"], [i * math.tau / 10 for i in range(10)], 22, 4.6, False)
    twigs = "".join(line(blob(rng, 0, 1, 12, 7.6, 8, 0.14), rng.choice(("#d9a054", "#7c4426", "#b9743a")), 1.3) for _ in range(7))
    return (glow(2, 5, 26, 18, SHADOW, 0.6, 0.4) + leaves + inked(oval(0, 1, 13, 8.6), "#8a5430", outline=1.8) + twigs
            + at(9, 4, sprite("banana-bunch", outline=6), 0.26, 30))


declare("Node_spr", [clearing(1), clearing(2), clearing(3), clearing(4) + rubies_in_pit(), clearing(5) + flagstones(),
                     clearing(6) + meadow(1), meadow(2), highlight(), monkey_nest()], ZONE_AREA, ZONE)
declare("Dug_pit_spr", pit(), centred(36, 28))


def quicksand(phase):
    pool = blob(Random(3), 0, 0, 22, 16, 14, 0.07)
    whirl = ""
    for arm in range(3):
        turns = [(t / 20, math.tau * ((arm + phase) / 3 - t / 24)) for t in range(2, 23)]
        path = polyline([(22 * r * math.cos(a), 16 * r * math.sin(a)) for r, a in turns])
        whirl += at(0, 1, line(path, "#f0d08c", 1.2, 0.8)) + line(path, "#7c5028", 1.5, 0.75)
    bubbles = "".join(form(oval(x, y, size, size * 0.8), "#dcb06c", pen=0.4)
                      for x, y, start in ((-11, 4, 0), (10, -5, 0.5)) for size in [0.6 + 2 * ((phase + start) % 1)])
    return (line(pool, "#8a6030", 2.6) + graded(pool, "#b0803c", "#d4a458")
            + clip(pool, whirl + glow(0, 0, 11, 8, "#40241c", 0.9, 0.15)) + bubbles)


declare("Quicksand_spr", [quicksand(i / 8) for i in range(8)], ZONE_AREA, ZONE)


def standing(art, scale, foot, width):
    return glow(2, foot, width * 0.65, width * 0.24, SHADOW, 0.6, 0.4) + at(0, foot, art, scale)


APPLES = "".join(at(x, y, sprite("apple", outline=3), 0.66) for x, y in ((-38, -56), (-18, -84), (20, -82), (-4, -50), (34, -52)))
APPLE_TREE = aura("bare-apple-tree", {}, 16, "#fff6d0") + sprite("bare-apple-tree", outline=8)
declare("Apple_tree_spr", [standing(APPLE_TREE + fruit, 0.215, 1, 18) for fruit in ("", APPLES)], (-17, -28, 34, 36), zoom=3)
declare("Cave_spr", standing(sprite("cave", outline=6), 0.32, 9, 34), centred(50, 44))
declare("Catacomb_spr", standing(sprite("catacomb", outline=6), 0.32, 9, 32), centred(50, 44))
declare("Vakuas_camp_spr", standing(sprite("camp", outline=6), 0.38, 12, 38), centred(56, 52))

# The way out: frame 0 while the mission is unmet, frame 1 once the heroes may leave.
declare("Unit_arrow_spr", [at(0, 0, sprite("arrow", tint=colour, outline=5.5), 1.25) for colour in ("#f0703c", "#6cd83a")],
        centred(68))


def question_mark(phase):
    lift, tilt = 3 * math.sin(math.tau * phase), 10 * math.cos(math.tau * phase)
    hook = "M-14 -9 C-16 -29 16 -29 15 -10 C14 -1 4 -1 4 7 L-4 7 C-5 -5 6 -5 6 -11 C6 -18 -6 -18 -6 -9Z"
    return at(0, lift, inked(hook, "#ffd83a", outline=5) + inked(oval(0, 18, 4.8, 4.8), "#ffd83a", outline=5), turn=tilt)


declare("Question_spr", [question_mark(i / 8) for i in range(8)], centred(48, 64))

# The plate under a number: one for each hero, then for apples and for creatures.
declare("Force_panel_spr", [inked(slab(-11, -5.5, 22, 12, 6), colour, pen=0.5, outline=2)
                            for colour in ("#1f8ca8", "#c8348c", "#c8901c", "#2e8c58", "#3f9a34", "#c8382e")], centred(28, 18), zoom=3)
