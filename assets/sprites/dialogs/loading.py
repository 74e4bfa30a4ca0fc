"""The picture that covers a change of rooms: thick leaves with a ruby glinting between them."""
import math
import random

from kit.drawing import at, fill, glow, graded, group, sprite
from kit.interface import spray
from kit.sheet import declare


def thicket():
    rng, whole = random.Random(5), "M-9 -9H809V489H-9Z"
    body = graded(whole, "#0f4a40", "#08262c")
    for reach, size, shade in ((0.78, 1.5, 0.55), (1.08, 1.9, 0.3)):
        for i in range(16):
            turn = math.tau * (i + rng.uniform(-0.3, 0.3)) / 16
            x, y = 430 * reach * math.cos(turn), 300 * reach * math.sin(turn)
            body += at(400 + x, 240 + y, spray(), size * rng.uniform(0.85, 1.15), math.degrees(math.atan2(y, x)) - 90)
        body += fill(whole, "#08262c", shade)
    return body + glow(400, 236, 130, 120, "#ff5a78", 0.45) + group(at(400, 236, sprite("ruby"), 1.9))


declare("Loading_spr", thicket(), (0, 0, 800, 480), zoom=1.25)
