"""What lies over the heroes' pictures in the hero selection."""
from random import Random

from _scenes import leaf_fan
from kit.drawing import SHADOW, at, fill, glow, line, oval, sprite
from kit.interface import button, inked, plank, slab
from kit.sheet import centred, circle, declare

rng = Random(2)

joints = line("".join(f"M{x} -7q2 7 0 14m4 -14q2 7 0 14" for x in range(-390, 410, 64)), "#8a6a24", 1.3)
declare("Char_divider_spr", fill(slab(-410, -4, 820, 15, 4), SHADOW, 0.35)
        + inked(slab(-410, -6, 820, 12, 4), "#dcbc5c", joints),
        (-410, -10, 820, 24))

wreath = "".join(at(0, 0, at(0, -52, leaf_fan(rng, (-34, 34, 0), 42)), turn=turn) for turn in (0, 90, 180, 270))
declare("Char_control_spr", [wreath + at(0, 0, button("#4faa2c", "", 39), 2),
                             at(0, 0, button("#1f8ca8", at(0, 0, sprite("compass", outline=2), 1.2, 14), 39), 2),
                             glow(0, 0, 96, 96, "#ffffff", 1, 0.75)], centred(200), circle(78))

declare("Char_title_spr", glow(0, 4, 124, 28, SHADOW, 0.5)
        + inked(slab(-100, -19, 200, 38, 13), "#f59a34", line(slab(-96, -15, 192, 30, 10), "#ffe9a0", 1.2)),
        centred(250, 66))
nails = "".join(fill(oval(x, -14, 1.5, 1.5), "#40201c") for x in (-66, 66))
declare("Char_name_spr", [plank(rng, -73, -23, 146, 47, colour, 9) + nails for colour in ("#8f5630", "#4f9c34")],
        centred(150, 52))
