"""The pictures on the world map's signposts. Each fills the board's window, which is 44 x 42."""
import math
from random import Random

from _scenes import borrow_drawings, cloud
from kit.drawing import REST, at, blob, clip, line, sprite
from kit.interface import inked, slab
from kit.sheet import centred, declare

borrow_drawings("creatures", "levelmap", "dialogs")
rng = Random(9)
WINDOW = slab(-21.5, -20.5, 43, 41, 11.5)


def close_up(name, focus, scale, pose=None, **slots):
    """The drawing with the given point of it in the middle of the window."""
    return clip(WINDOW, at(-focus[0] * scale, -focus[1] * scale, sprite(name, pose, 4, **slots), scale))


def swell(count):
    """From 0 up to 1 and back."""
    return [math.sin(math.pi * i / count) for i in range(count)]


def wave(count):
    return [math.sin(math.tau * i / count + 0.5) for i in range(count)]


def sign(name, frames):
    declare(f"Sign_{name}_spr", frames, centred(64))


sign("hyena", [close_up("hyena", (54, -76), 0.47,
                        {"head": -12 * s + 5 * (-1) ** i * s, "jaw": 20 * s * (i % 2), "ear": -14 * s})
               for i, s in enumerate(swell(10))])
sign("wolf", [close_up("wolf", (52, -102), 0.44, {"head": -34 * s, "jaw": 20 * s, "ear": -3 * i})
              for i, s in enumerate(swell(7))])
sign("rat", [close_up("rat", (40, -48), 0.52, {"head": 6 * w, "ear": 14 * w}) for w in wave(4)])
sign("croc", [close_up("crocodile", (66, -32), 0.46, {"head": -4 + 4 * w, "jaw": -5 - 5 * w}) for w in wave(4)])
sign("deer", [close_up("deer", (36, -116), 0.52, {"head": 7 * w, "ear": 22 * s}) for w, s in zip(wave(8), swell(8))])
sign("boar", [line(WINDOW, "#e8c890", 1)]
     + [close_up("boar", (48, -52), 0.46 + 0.014 * i, {"head": -3 * i, "ear": 6 * i}) for i in range(4)])
sign("steam", [at(20 + 3 * i, 9 + i, cloud(rng, 12 + 5 * i, "#ffffff", "#b8c4dc"), turn=20) for i in range(3)])
sign("bee", at(0, 2, sprite("bee"), 0.5))
sign("monkey", close_up("monkey", (6, -66), 0.58))
sign("islander", close_up("islander", (8, -124), 0.44, REST["islander"]))
sign("red_islander", close_up("red-islander", (8, -124), 0.44, REST["islander"]))
sign("captain", close_up("captain-bust", (0, 0), 0.36))
sign("bear", close_up("bear-head", (0, 0), 0.8))
sign("hut", close_up("hut", (0, -52), 0.33))
sign("camp", close_up("camp", (0, -36), 0.33))
sign("catacomb", close_up("catacomb", (0, -34), 0.36))
sign("bonus", [close_up("idol", (0, 0), 0.7), close_up("chest", (0, 0), 0.7)])

whirl = line("M-15 5C-14 -3 13 -3 13 5C12 11 -8 11 -8 5C-7 1 6 1 6 5", "#9c6428", 1.3)
sign("quicksand", inked(blob(rng, 0, 6, 19, 11, 10, 0.07), "#e0a850", whirl, outline=1.6)
     + clip("M-20 -20H20V5H-20Z", at(1, -2, sprite("shovel", outline=4), 0.46, 14))
     + line("M-5 5Q0 8 5 5", "#7c4820", 1.4))
