"""What creatures leave around them: shadows, dust, scent and the ring of a howl."""
import math
import random

from kit.drawing import INK, at, blob, blur, fill, form, glow, group, line, oval, polyline, sprite, text
from kit.sheet import centred, circle, declare


def dust(frame, count=4):
    """Three clouds that roll apart and thin out. They lie low, at the feet of whoever stands on the origin."""
    rng = random.Random(3)
    age = frame / (count - 1)
    clouds = ""
    for x, y, size in ((-11, 0, 8), (10, 1, 7), (-1, -3, 10)):
        x, y, size = x * (1 + 0.6 * age), y - 3 * age, size * (1 - 0.3 * age)
        billows = [blob(rng, x + dx * size, y + dy * size, 0.55 * size, 0.5 * size)
                   for dx, dy in ((-0.6, 0.15), (-0.2, -0.3), (0.35, -0.2), (0.65, 0.2), (0, 0.25))]
        clouds += (at(0.5, 1.2, "".join(line(billow, "#b98450", 2.4) for billow in billows))
                   + "".join(fill(billow, "#fff6dc") for billow in billows))
    return group(at(0, 24 - 10 * age, clouds), opacity=0.9 - 0.55 * age)


def howl_ring(radius=30):
    """A shivering wave front with two fainter ones behind it."""
    def front(size, ripple):
        turns = [math.tau * i / 240 for i in range(241)]
        return polyline([((size + ripple * math.sin(24 * a)) * math.cos(a), (size + ripple * math.sin(24 * a)) * math.sin(a))
                         for a in turns])
    return (blur(line(oval(0, 0, radius - 2.5, radius - 2.5), "#6c8cff", 4, 0.4), 1.1)
            + line(front(radius - 0.8, 0.3), "#27306e", 1.3, 0.6) + line(front(radius - 0.8, 0.3), "#f2f8ff", 0.7)
            + line(front(radius - 3.6, 0.25), "#dce8ff", 0.45, 0.7) + line(front(radius - 6, 0.2), "#dce8ff", 0.3, 0.45))


def wisp(phase):
    """A curl of scent that wriggles to the right."""
    curl = polyline([(x / 2, 2.2 * math.sin(x / 3.2 - phase)) for x in range(-12, 13)])
    return line(curl, "#d8501c", 3) + line(curl, "#ffe0a0", 1.2)


def paw_print():
    """Its toes point right."""
    pads = "M-3.4 -2.4 Q-1.4 -3 0.4 0 Q-1.4 3 -3.4 2.4 Q-4.6 0 -3.4 -2.4Z" + "".join(
        oval(x, y, 1.3, 0.95) for x, y in ((1.1, -3), (2.9, -1.15), (2.9, 1.15), (1.1, 3)))
    return at(0, 0, line(pads, "#fff6dc", 1.6) + fill(pads, "#3c2c3c"), 1.3)


def discount_tag(factor):
    """A price tag: how many times as many rubies a pack now holds."""
    tag = "M-30 0 L-19 -15 L33 -15 Q37 -15 37 -11 L37 11 Q37 15 33 15 L-19 15Z"
    return at(0, 0, line(tag, INK, 4) + form(tag, "#f6bc44") + at(-16, 0, sprite("ruby"), 0.45)
              + text(15, 0, f"×{factor}", 16), turn=-8)


declare("Paw_print_spr", paw_print(), centred(16), zoom=4)
declare("Discount_icon_spr", [discount_tag(factor) for factor in (1.5, 2, 2.5)], centred(84, 48))
declare("Dust_spr", [dust(frame) for frame in range(4)], (-32, -4, 64, 42))
declare("Enemy_howl_ring_spr", howl_ring(), centred(64), zoom=8)
declare("Creature_shadow_spr", glow(0, 0, 25, 6, "#4e2418", 0.55, 0.45), centred(52, 14))
declare("Smell_spr", [wisp(math.tau * frame / 8) for frame in range(8)], centred(20, 14), circle(4.5), zoom=3)
