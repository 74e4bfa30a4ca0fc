"""What lies between the clearings: water, barriers, logs, the hut and the hives."""
import math
from random import Random

from kit.drawing import (INK, SHADOW, at, blob, blur, clip, fill, form, glow, graded, group, line, oval, ring, smooth,
                         sprite)
from kit.interface import plank, slab
from kit.scenery import lily, reeds, stone, tuft
from kit.sheet import box, centred, circle, declare

# Never drawn: the water itself is part of the backdrop.
declare("River_strip_spr", glow(0, 0, 15, 15, "#2bb8d0", 1), centred(30), circle(15), zoom=1)


def swamp(phase):
    """Violet mud with acid scum: a hazard must not share the forest's greens."""
    rng = Random(5)
    pool = blob(rng, 0, 0, 21, 14.5, 13, 0.16)
    murk = "".join(fill(blob(rng, x, y, 5.5, 2.4, 10, 0.35), "#b4cc44") for x, y in ring(rng, 0, 0, 17, 11.5, 7, 0.1))
    murk += at(0.6, 2, line(pool, "#24142c", 4, 0.4))
    for x, y, size, start in ((-5, 2, 3.6, 0), (5, -4, 2.4, 0.35), (7, 6, 2.8, 0.7)):
        age = (phase + start) % 1
        murk += line(oval(x, y, size + 6 * age, (size + 6 * age) * 0.5), "#c8a8c8", 0.7, 0.8 * (1 - age))
        murk += at(x, y, form("M-10 0 C-10 -16 10 -16 10 0 Q0 6 -10 0Z", "#c49cc0", pen=1.8), size * (0.3 + 0.8 * age) / 10)
    body = (line(pool, "#d8b468", 9) + line(pool, INK, 5.6) + line(pool, "#a87848", 3.2)
            + graded(pool, "#5c3c74", "#a070a4") + clip(pool, murk))
    body += "".join(tuft(rng, x, y + 2, rng.choice(("#86be3c", "#4c9434")), 4.5) for x, y in ring(rng, 0, 0, 23, 16, 12, 0.06))
    return body + at(13, -6, sprite("snag", outline=6), 0.26) + at(-18, -3, reeds(rng, 0, 0), 0.8)


def rock():
    rng = Random(1)
    return (glow(3, 9, 29, 12, SHADOW, 0.6, 0.5) + at(1, 10, sprite("rock", outline=6), 0.38) + stone(17, 13, 0.2)
            + "".join(tuft(rng, x, 15, "#6cb03c", 5.5) for x in (-10, 7)))


def lake(seed):
    """Seen from straight above, since a level may turn it any way."""
    rng = Random(seed)
    shore = ring(rng, 0, 0, 46, 28, 11, 0.15)

    def outline(size):
        return smooth([(x * size, y * (size * 1.5 - 0.5)) for x, y in shore])

    water = outline(0.93)
    depths = blur(fill(outline(0.8), "#2bb8d0") + fill(outline(0.6), "#1690c4"), 3)
    depths += group(line(outline(0.84), "#e8fff8", 0.7, 0.7), stroke_dasharray="14 8 4 10 22 12") + line(water, "#f4fff8", 2.2, 0.9)
    depths += "".join(line(f"M{x:.1f} {y:.1f}q2 -1.4 4 0t4 0", "#d8fff8", 0.7, 0.7) for x, y in ring(rng, -4, 0, 18, 8, 5, 0.5))
    body = line(outline(1), "#4c8a34", 4, 0.6) + fill(outline(1.01), "#e9c980") + line(water, "#b99858", 2.4)
    body += fill(water, "#6fe0d0") + clip(water, depths)
    for x, y in rng.sample(shore, 3):
        body += lily(rng, x * 0.72, y * 0.6, 3.8) + lily(rng, x * 0.72 + 5, y * 0.6 - 2, 2.6)
    return body + "".join(stone(x * 0.93, y * 0.9, rng.uniform(0.13, 0.24)) for x, y in rng.sample(shore, 5))


def log(flip):
    wake = line(slab(-25, -8, 50, 16, 8), "#e8fff8", 1.1, 0.7)
    return fill(slab(-23, -5, 48, 14, 7), "#0a5a80", 0.35) + wake + at(0, 0, sprite("log", outline=5), 0.4, flip=flip)


def bridge_planks(flown=0.0):
    rng = Random(3)
    body = ""
    for x in range(-21, 22, 7):
        board = plank(rng, -3.2, -11, 6.4, 22, rng.choice(("#c98a46", "#b9743a")), 1.5)
        leap = rng.uniform(14, 30) * math.sin(math.pi * flown)
        body += at(x * (1 + 0.6 * flown), -leap, board, 1 - 0.5 * flown, rng.uniform(-200, 200) * flown)
    return body


# The hive stands on the ground 11 units below its middle, drawn at a third of the drawing's size.
HIVE_FOOT, HIVE_SCALE = 11, 0.33


def hive_stump():
    """The stump that the hive sits on, roots and all, which has to stand beside the road and not on it."""
    left, top, width, height = -24, -18, 49, 25  # in the drawing
    return HIVE_SCALE * left, HIVE_FOOT + HIVE_SCALE * top, HIVE_SCALE * width, HIVE_SCALE * height


def hive(comb, drips):
    honey = "".join(at(x, y, sprite("honey-drip", outline=3), size) for x, y, size in ((0, -21, 1), (-21, -38, 1), (19, -54, 1.2))[:drips])
    return glow(2, HIVE_FOOT, 15, 6, SHADOW, 0.6, 0.4) + at(0, HIVE_FOOT, sprite("hive", outline=7, comb=comb) + honey, HIVE_SCALE)


declare("Swamp_spr", [swamp(i / 8) for i in range(8)], centred(62, 52), circle(13))
declare("Rock_spr", rock(), centred(66, 48), circle(13))
declare("Lake_spr", [lake(seed) for seed in (1, 4, 7, 9)], centred(116, 80), zoom=3)
declare("Block_exit_spr", glow(2, 10, 24, 8, SHADOW, 0.6, 0.4) + at(0, 10, sprite("barricade", outline=6), 0.38), centred(54, 44),
        circle(10))
declare("Timber_spr", [log(False), log(True)], centred(56, 26), box(-23, -7, 46, 14))
declare("Bridge_spr", bridge_planks() + "".join(line(f"M-26 {y}Q0 {y + 2} 26 {y}", colour, width)
                                                for y in (-9, 8) for colour, width in ((INK, 2.6), ("#ecd4a0", 1.2))),
        centred(58, 30), box(-25, -11, 50, 22))
declare("Bridge_boom_spr", [group(bridge_planks(i / 12), opacity=min(1, 3 - i / 4)) for i in range(1, 12)], (-48, -46, 96, 62))
declare("ShamanHome_spr", glow(3, 17, 32, 11, SHADOW, 0.6, 0.5) + at(0, 17, sprite("hut", outline=5.5), 0.43), centred(72, 64),
        box(-18, -18, 36, 36))
# The back of the shaman's anger bar, and the frame that goes over its filling.
declare("Anger_bar_spr", [fill(slab(-12.5, -2.5, 25, 5, 2), "#fff6dc"),
                          line(slab(-12.6, -2.6, 25.2, 5.2, 2.4), INK, 1.4) + line("M-4 -2V2M4 -2V2", INK, 0.6, 0.6)], centred(30, 10))
declare("BeeHome_spr", [hive(comb, drips) for drips, comb in enumerate(("#d4b078", "#e8b850", "#f6bc38", "#ffc828"))],
        centred(38, 40), circle(9),
        places={"stump": hive_stump()})
