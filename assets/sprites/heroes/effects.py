"""Stars, clouds and waves around the heroes. They are white where the game tints them."""
import math
import random

from kit.drawing import INK, at, fill, glow, group, line, oval, polyline, ring, smooth
from kit.sheet import centred, circle, declare


def star(radius):
    return polyline([(r * math.sin(math.tau * i / 10), -r * math.cos(math.tau * i / 10))
                     for i, r in enumerate((radius, radius * 0.5) * 5)]) + "Z"


def circling_stars(turn):
    art = line(oval(0, 0, 14, 4.5), "#ffffff", 1, 0.6)
    for angle in sorted((math.tau * (turn + i) / 3 for i in range(3)), key=math.sin):
        shape = star(4.4 + 1.1 * math.sin(angle))
        art += at(14 * math.cos(angle), 4.5 * math.sin(angle), line(shape, INK, 2) + fill(shape, "#ffffff"),
                  turn=math.degrees(angle))
    return art


declare("Stars_spr", [circling_stars(n / 8) for n in range(8)], centred(44, 26))


def billows(puffs, edge, shade):
    """Round puffs (x, y, radius) that merge into one outlined cloud."""
    art = "".join(line(oval(x, y, r, r), edge, 1.6) for x, y, r in puffs)
    for x, y, r in puffs:
        art += fill(oval(x, y, r, r), shade) + fill(oval(x - r * 0.14, y - r * 0.18, r * 0.8, r * 0.76), "#ffffff")
    return art


def spore_cloud(age):
    rng = random.Random(5)
    size = 0.35 + 0.75 * math.sqrt(age)
    thinning = 1 - max(0, age - 0.6) * 1.5
    puffs = [(x * size, y * size - 6 * age, rng.uniform(6, 9.5) * size * thinning)
             for x, y in ring(rng, 0, -2, 12, 8, 7, 0.25)] + [(0, -3 - 6 * age, 10 * size * thinning)]
    spores = "".join(fill(oval(x * (0.3 + age), y * (0.3 + age) - 4, 1.2, 1.2), "#ffffff")
                     for x, y in ring(rng, 0, 0, 24, 18, 11, 0.25))
    return group(billows(puffs, "#5c5c66", "#c4c4cc") + spores, opacity=f"{min(0.95, 3.2 * (1 - age)):.2f}")


declare("Frrt_spr", [spore_cloud(n / 20) for n in range(20)], centred(84, 76), circle(15))


def pipe_smoke(age):
    """It rises from the origin."""
    puffs = [(3 * rise + 1.6 * math.sin(7 * rise), -17 * rise, 1.2 + 3 * rise)
             for rise in (age * share for share in (0.45, 0.72, 1))]
    return group(billows(puffs, "#8a90ac", "#d4d8e8"), opacity=f"{min(0.9, 2.4 * (1.05 - age)):.2f}")


declare("Unit_smoke_spr", [pipe_smoke(n / 10) for n in range(1, 11)], (-10, -26, 22, 32), zoom=3)


def jagged_wave(radius, teeth):
    return smooth([((radius + 0.9 * (-1) ** i) * math.cos(math.pi * i / teeth),
                    (radius + 0.9 * (-1) ** i) * math.sin(math.pi * i / teeth)) for i in range(2 * teeth)])


declare("Unit_howl_spr", glow(0, 0, 25, 25, "#ffd870", 0.2, 0.8) + "".join(
    line(jagged_wave(radius, teeth), "#d2601e", width + 0.6, strength * 0.7)
    + line(jagged_wave(radius, teeth), "#fff6d0", width, strength)
    for radius, teeth, width, strength in ((23, 22, 1.1, 0.95), (18, 18, 0.8, 0.65), (13, 14, 0.5, 0.4))),
    centred(52), circle(24), zoom=8)
