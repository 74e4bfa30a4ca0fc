"""The hint scrolls. Each is a scrap of map that tells one thing about the ruby's zone (docs/levels.md)."""
import math
import random

from kit.drawing import INK, at, blob, clip, fill, form, glow, group, line, oval, sprite
from kit.scenery import flower, reeds, tuft
from kit.sheet import centred, declare

PAPER = "M-37 -18 Q-20 -20.5 -2 -18.5 Q18 -17 37 -19 L37 18 Q20 20.5 2 18.5 Q-18 17 -37 19Z"
ROLL = "M-3.4 -19.5 Q0 -22 3.4 -19.5 Q2.6 0 3.4 19.5 Q0 22 -3.4 19.5 Q-2.6 0 -3.4 -19.5Z"
LEFT, RIGHT = -17, 18  # where two neighbouring things stand
rng = random.Random(7)


def scroll(picture):
    roll = line(ROLL, INK, 2.4) + form(ROLL, "#f2d694", pen=0.6) + line("M-2 -18.6 Q0 -17 2 -18.6", "#a8683a", 0.7)
    stain = glow(0, 0, 44, 26, "#fffbe4", 0.9, 0.4)
    return (at(0.8, 1.4, fill(PAPER, INK, 0.35)) + line(PAPER, INK, 2.4) + fill(PAPER, "#f0d89c")
            + clip(PAPER, stain + picture) + at(-38.5, 0, roll, turn=-1.5) + at(38.5, 0, roll, turn=1.5))


def roads(x, angles, length=21):
    """Roads that leave the zone at x; they end on the paper, so that they can be counted."""
    d = "".join(f"M{x} 0l{length * math.cos(a) * 1.2:.1f} {-length * math.sin(a) * 0.72:.1f}"
                for a in map(math.radians, angles))
    return line(d, "#6e3c1c", 5.6) + line(d, "#d9903c", 3.6)


def clearing(x, size=1):
    ground = blob(rng, x, 0.5, 9.6 * size, 7.4 * size, 9, 0.05)
    return line(ground, "#6e3c1c", 2) + form(ground, "#fbe6ac", pen=0.3)


def treasure(x):
    return clearing(x) + at(x, -0.5, sprite("ruby", outline=6), 0.25)


def junction(x, angles):
    return roads(x, angles) + treasure(x)


def next_to(landmark, angles=()):
    """The ruby, a road, and the zone at its far end."""
    return (roads(RIGHT, angles, 17) + roads(LEFT, [0], 29) + treasure(LEFT) + clearing(RIGHT, 0.85)
            + at(RIGHT, 0, landmark))


def beside(landmark):
    return treasure(LEFT + 2) + at(RIGHT - 5, 0, landmark, 1.25)


def barred(obstacle):
    return roads(LEFT - 3, [0], 42) + treasure(LEFT - 3) + at(10, 0, obstacle, 1.15)


def between(left, right):
    return roads(0, [0, 180], 27) + treasure(0) + at(-21, 0, left, 0.9) + at(21, 0, right, 0.9)


def inked(d, colour, markings=""):
    return line(d, INK, 1.8) + form(d, colour, markings, 0.4)


def pool(colour, gleam, rx=11.5, ry=7.5):
    return inked(blob(rng, 0, 1, rx, ry, 11, 0.16), colour, line("M-7 0q2 -2 4 0t4 0M-1 4q2 -2 4 0t4 0", gleam, 1))


def stream(x):
    d = f"M{x + 3} -22C{x - 7} -8 {x + 7} 8 {x - 3} 22"
    return (line(d, "#0a5a80", 16) + line(d, "#2bb8d0", 14)
            + "".join(at(dx, dy, group(line(d, "#d8fff8", 1), stroke_dasharray="6 8")) for dx, dy in ((-3, 0), (3, 5))))


ROCK = at(0, 7, sprite("rock", outline=7), 0.25)
SWAMP = pool("#6c4a7c", "#b4cc44") + at(-7, 1, reeds(rng, 0, 0), 0.7) + at(5, 2, sprite("snag", outline=7), 0.2)
LAKE = pool("#2bb8d0", "#e8fff8", 13, 8.5) + at(10, 2, reeds(rng, 0, 0), 0.7)
QUICKSAND = inked(blob(rng, 0, 0, 12, 8.5, 10, 0.08), "#d09a48",
                  line("M0 0c3 -2 5 2 1 3.4c-7 1.6 -9 -6 -1 -7c11 -1 12 9 1 10c-6 .4 -10 -2 -11 -5", "#6e3c1c", 1.2))
APPLE_TREE = at(0, 13, sprite("apple-tree", outline=7), 0.2)
CROCODILE = at(0, 4, sprite("crocodile", outline=7), 0.2, flip=True)
EXIT = at(0, 0, sprite("arrow", outline=7, tint="#6cd038"), 0.3)
MEADOW = (inked(blob(rng, 0, 0, 11, 8.4, 10, 0.1), "#5fb844") + tuft(rng, -8, 0, "#2f8f3c", 7)
          + flower(-4.6, 2, "#fff3da", 2.3) + flower(5, 2, "#ffc85a", 2.3) + flower(0.4, -4.4, "#ff90c0", 2.5))
HUT = (inked("M-8 -1 L8 -1 L8.6 10 Q0 12.4 -8.6 10Z", "#a8683a", fill("M-2.8 12V5Q0 1 2.8 5V12Z", INK))
       + inked("M0 -13 Q5 -4 12.5 1 Q0 4.6 -12.5 1 Q-5 -4 0 -13Z", "#e8bc4c",
               line("M0 -11L-6 3M0 -11L0 3M0 -11L6 3", "#a8683a", 0.7)))
HIVE = inked("M0 -11 C8 -11 11 2 8.6 8 Q0 12 -8.6 8 C-11 2 -8 -11 0 -11Z", "#f6bc44",
             line("M-9 -6Q0 -3 9 -6M-10 -1Q0 2 10 -1M-10 4Q0 7 10 4", "#a8683a", 0.9) + fill(oval(0, 5, 2.6, 2.8), INK))
CAVE = inked("M-12 7 Q-12 -6 -4 -10 Q5 -12 9 -5 Q13 0 12 7 Q0 10 -12 7Z", "#8c8ca4",
             fill("M-5.6 10 Q-6 -3 0 -3.6 Q6 -3 5.6 10Z", INK))

HINTS = [
    junction(0, [200, 25]),  # 0: two roads
    junction(0, [90, 208, 332]),  # 1: three roads
    next_to("", [68]),  # 2: next to a zone with two roads
    roads(LEFT - 3, [0], 42) + stream(10) + treasure(LEFT - 3),  # 3: one of its roads crosses the river
    junction(0, [42, 138, 222, 318]),  # 4: four roads
    beside(HUT),  # 5
    between(SWAMP, ROCK),  # 6
    junction(-10, [0]),  # 7: a dead end
    next_to(APPLE_TREE),  # 8
    beside(APPLE_TREE),  # 9
    beside(HIVE),  # 10
    stream(14) + treasure(LEFT - 3) + at(12, 0, CROCODILE),  # 11: a crocodile's seat
    barred(ROCK),  # 12
    between(ROCK, at(0, 0, ROCK, flip=True)),  # 13
    next_to(QUICKSAND),  # 14
    next_to(CAVE),  # 15
    beside(MEADOW),  # 16
    next_to(MEADOW),  # 17
    barred(SWAMP),  # 18
    beside(LAKE),  # 19
    next_to("", [52, 112, 248, 308]),  # 20: next to a zone with five roads
    roads(-24, [0], 40) + treasure(-24) + clearing(0, 0.6) + clearing(24, 0.85) + at(24, 0, EXIT),  # 21
    junction(0, [18, 90, 162, 234, 306]),  # 22: five roads
    next_to(EXIT),  # 23
]

declare("Ruby_hint_spr", map(scroll, HINTS), centred(90, 48), zoom=3)
