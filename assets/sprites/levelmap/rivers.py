"""The painted rivers: one room-sized frame for each entry of levels/rivers.toml."""
import math
import random
import tomllib
from pathlib import Path

from kit.drawing import at, blur, clip, fill, group, line, smooth, sprite
from kit.scenery import beside, lily, reeds, ribbon, ripple, stone, tuft
from kit.sheet import declare

RIVERS = Path(__file__).parents[3] / "levels" / "rivers.toml"
WATER = 20  # half its width
STEP = 10


def curve_through(points):
    """The Catmull-Rom curve that logs and crocodiles follow (src/levels/waterways.cpp)."""
    padded = [points[0], *points, points[-1]]
    curve = []
    for around in zip(padded, padded[1:], padded[2:], padded[3:]):
        steps = math.ceil(math.dist(around[1], around[2]) / STEP)
        for t in (step / steps for step in range(steps)):
            curve.append(tuple(b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
                               for a, b, c, d in zip(*around)))
    return curve + [tuple(points[-1])]


def band(rng, courses, half, wobble):
    return "".join(ribbon(rng, course, half, wobble) for course in courses)


def banks(rng, courses, water):
    """A grassy lip over a cut of earth, then sand that darkens where it is wet."""
    bank = band(rng, courses, WATER + 6, 2.6)
    return (at(-0.6, -2, line(bank, "#3f7a2c", 2) + fill(bank, "#8f5c34")) + fill(bank, "#e9c980")
            + line(water, "#b99858", 4.5) + line(water, "#f4fff8", 1.2))


def current(rng, course):
    """Slivers of light and shade drawn out along the flow."""
    body = ""
    for _ in range(len(course) * 2):
        start, offset = rng.randrange(len(course) - 4), rng.uniform(4 - WATER, WATER - 4)
        streak = [beside(course, start + k, offset + math.sin(k * 1.3 + start) * 0.7) for k in range(rng.randint(3, 4))]
        back = [beside(course, start + k, offset + 2) for k in range(len(streak) - 2, 0, -1)]
        body += fill(smooth(streak + back), rng.choice(("#d8fff8", "#8ceae8", "#8ceae8", "#0f78b4")),
                     rng.uniform(0.35, 0.8))
    return body


def surface(rng, courses, water):
    """Foam goes under the shallows, so that none is left lying across the mouth of a branch."""
    foam = group(line(band(rng, courses, WATER - 3.6, 1.4), "#e8fff8", 0.8, 0.6), stroke_dasharray="16 9 4 12 26 14")
    depths = fill(band(rng, courses, WATER - 5, 2.4), "#2bb8d0") + fill(band(rng, courses, WATER - 12, 3), "#1690c4")
    shallows = at(2, 2.4, line(water, "#0a5a80", 5, 0.2)) + line(water, "#f4fff8", 2.2, 0.9) + foam
    middle = fill(band(rng, courses, WATER - 6, 1), "#45c6d0")
    return fill(water, "#6fe0d0") + clip(water, shallows + blur(middle + depths, 2.2)
                                         + "".join(current(rng, course) for course in courses))


def waterside(rng, course, others):
    """Reeds, stones and lilies. They keep to the sides, for logs drift down the middle."""
    body = ""
    for i in range(2, len(course) - 3, 2):
        side, pick = rng.choice((-1, 1)), rng.random()
        shore = beside(course, i, side * (WATER + 2.5))
        if any(math.dist(shore, point) < WATER + 6 for other in others for point in other):
            continue
        body += tuft(rng, *beside(course, i + 1, -side * (WATER + 6)), rng.choice(("#86be3c", "#4c9434")), 5)
        if pick < 0.3:
            body += at(*shore, reeds(rng, 0, 0), 0.75)
        elif pick < 0.55:
            body += stone(*shore, rng.uniform(0.16, 0.3))
        elif pick < 0.66:
            x, y = beside(course, i, side * (WATER - 7))
            body += ripple(x, y + 1.2, 4.6, 2.4) + at(x, y, sprite("pebble"), rng.uniform(0.2, 0.27))
        if pick < 0.2 or pick > 0.85:
            body += (lily(rng, *beside(course, i, side * (WATER - 6)), 3.8)
                     + lily(rng, *beside(course, i + 1, side * (WATER - 4.5)), 2.7))
    return body


def river(frame, entry):
    rng = random.Random(frame)
    courses = [curve_through(points) for points in entry["courses"]]
    water = band(rng, courses, WATER, 2)
    return (banks(rng, courses, water) + surface(rng, courses, water)
            + "".join(waterside(rng, course, [other for other in courses if other is not course])
                      for course in courses))


entries = tomllib.loads(RIVERS.read_text())
declare("River_spr", [river(frame, entries[str(frame)]) for frame in range(len(entries))], (0, 0, 1200, 480))
