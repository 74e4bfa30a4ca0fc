"""Land as the world map sees it, from high above and a little from the south."""
import math

from _scenes import FOAM, wash
from kit.drawing import (SHADOW, at, between, blob, clip, darker, fill, form, glow, group, lighter, line, polyline,
                         ring,
                         smooth)
from kit.scenery import ribbon


def ragged(rng, corners, roughness=10, step=19):
    """The closed outline with headlands and coves between its corners."""
    points = []
    for p, q in zip(corners, corners[1:] + corners[:1]):
        count = max(1, round(math.dist(p, q) / step))
        for i in range(count):
            x, y = between(p, q, i / count)
            points.append((x + rng.uniform(-roughness, roughness), y + rng.uniform(-roughness, roughness) * 0.8))
    return points


def inside(point, outline):
    x, y = point
    crossings = [p[0] + (y - p[1]) * (q[0] - p[0]) / (q[1] - p[1])
                 for p, q in zip(outline, outline[1:] + outline[:1]) if (p[1] > y) != (q[1] > y)]
    return sum(crossing > x for crossing in crossings) % 2 == 1


def distance_to(point, path):
    """From the point to the nearest stretch of an open line."""
    def to_stretch(p, q):
        along = sum((point[i] - p[i]) * (q[i] - p[i]) for i in (0, 1)) / max(math.dist(p, q) ** 2, 1e-9)
        return math.dist(point, between(p, q, min(1, max(0, along))))
    return min(to_stretch(p, q) for p, q in zip(path, path[1:]))


def curve(points):
    """An open line that rounds off its corners."""
    bends = "".join(f"Q{p[0]} {p[1]} {(p[0] + q[0]) / 2} {(p[1] + q[1]) / 2}" for p, q in zip(points[1:], points[2:]))
    return f"M{points[0][0]} {points[0][1]}{bends}L{points[-1][0]} {points[-1][1]}"


def shore(rng, coast, sand, rock, height):
    """Shallows, surf, a beach and the cliff that the land stands on."""
    land = smooth(coast)
    beach = smooth([(x + rng.uniform(-7, 7), y + height + rng.uniform(-5, 7)) for x, y in coast[::2]])
    water = (line(beach, "#3cc4d8", 92, 0.45) + line(beach, "#58d8d8", 66, 0.6) + line(beach, "#8cecd8", 44, 0.8)
             + line(beach, FOAM, 30))
    strand = line(beach, darker(sand, 0.2), 25) + line(beach, sand, 20) + fill(beach, sand)
    cliff = at(4, height + 3, fill(land, SHADOW, 0.3)) + at(0, height, line(land, darker(rock, 0.75), 2))
    for drop in range(height, 0, -2):
        cliff += at(0, drop, fill(land, darker(rock, 0.4 * drop / height + (0 if drop % 6 else 0.1))))
    rims = [between(p, q) for p, q in zip(coast, coast[1:])]
    cracks = "".join(f"M{x:.1f} {y:.1f}l{rng.uniform(-2, 2):.1f} {height * rng.uniform(0.6, 0.95):.1f}"
                     for x, y in rims)
    return water + strand + cliff + line(cracks, darker(rock, 0.7), 1.3, 0.6)


def meadow(rng, coast, colour, patches):
    """The top of the land, mottled with the given colours."""
    land = smooth(coast)
    xs, ys = zip(*coast)
    spots = "".join(fill(blob(rng, rng.uniform(min(xs), max(xs)), rng.uniform(min(ys), max(ys)), rng.uniform(20, 70),
                              rng.uniform(10, 30), 9, 0.25), rng.choice(patches), 0.4) for _ in range(70))
    return (at(0, 2.5, fill(land, darker(colour, 0.45))) + wash(land, lighter(colour, 0.12), colour) + clip(land, spots)
            + line(land, lighter(colour, 0.4), 1.6, 0.8))


def trail(rng, stops, colour):
    """A worn path through the stops."""
    stretches = [[between(p, q, i / 8) for i in range(9)] for p, q in zip(stops, stops[1:])]
    return "".join(fill("".join(ribbon(rng, stretch, half, 1.8) for stretch in stretches), paint, opacity)
                   for half, paint,
                   opacity in ((9.5, darker(colour, 0.3), 0.45), (7, colour, 1), (3, lighter(colour, 0.3), 0.7)))


def stream(points, width, bank, body, gleam):
    d = curve(points)
    return (line(d, bank, width + 5) + line(d, body, width) + line(d, gleam, width * 0.45, 0.55)
            + group(line(d, "#ffffff", 1.1, 0.7), stroke_dasharray="7 15 3 12"))


def pool(rng, x, y, rx, ry, bank, deep, shallow):
    d = blob(rng, x, y, rx, ry, 11, 0.16)
    gleams = "".join(f"M{px:.1f} {py:.1f}q4 2 8 0" for px, py in ring(rng, x - 4, y, rx * 0.45, ry * 0.4, 4, 0.3))
    return (line(d, bank, 6) + wash(d, deep, shallow) + line(d, darker(deep, 0.4), 1, 0.6)
            + line(gleams, "#ffffff", 1, 0.5))


def peak(rng, half, height, rock, cap):
    """A mountain on the origin: a lit face, a shaded face and a cap of another colour."""
    top = rng.uniform(-0.12, 0.12) * half

    def outline(*points):
        return polyline([(top * y + x * half, -y * height) for x, y in points]) + "Z"

    body = outline((-1, 0), (-0.66, 0.36), (-0.5, 0.42), (-0.26, 0.84), (-0.04, 1), (0.16, 0.92), (0.36, 0.6),
                   (0.56, 0.5),
                   (1, 0), (0.5, -0.1), (-0.4, -0.11))
    crown = outline((-0.6, 1.1), (-0.5, 0.56), (-0.28, 0.66), (-0.16, 0.52), (0.02, 0.68), (0.2, 0.52), (0.6, 0.7),
                    (0.4, 1.1))
    shade = outline((0, 1.1), (0.08, 0.7), (-0.06, 0.5), (0.18, 0.26), (0.06, -0.2), (1.2, -0.2), (1, 1.1))
    gully = outline((-0.36, 0.44), (-0.3, 0.2), (-0.46, -0.02), (-0.2, 0.16))
    return (glow(half * 0.3, 2, half * 1.3, half * 0.36, SHADOW, 0.5)
            + form(body, rock, fill(crown, cap) + fill(shade + gully, darker(rock, 0.6), 0.45), 1))


def mesa(rng, half, height, rock="#d9804a", top="#f0b868"):
    """A flat-topped butte: sheer, fissured walls on a skirt of scree."""
    steps = ((1, 0), (0.74, 0.3), (0.7, 0.34), (0.68, 0.6), (0.6, 0.63), (0.63, 0.86), (0.56, 1))
    left, right = ([(side * half * (out + rng.uniform(-0.05, 0.05)),
                     -height * (up + rng.uniform(-0.04, 0.04) * (0 < up < 1)))
                    for out, up in steps] for side in (-1, 1))
    foot = [(half * 0.62, half * 0.12), (half * 0.3, half * 0.1), (0, half * 0.2), (-half * 0.34, half * 0.11),
            (-half * 0.6, half * 0.14)]

    def band(up, paint, width):
        return line(polyline([(half * x / 3, -height * up + half * 0.13 * (1 - x * x / 9) + rng.uniform(-1, 1))
                              for x in range(-3, 5)]),
                    paint, height * width, 0.7)

    strata = (band(0.12, lighter(rock, 0.3), 0.3) + band(0.36, darker(rock, 0.3), 0.05)
              + band(0.62, lighter(rock, 0.45), 0.07))
    fissures = "".join(polyline([(half * x, -height), (half * (x + 0.12), -height), (half * (x + 0.03), -height * low)])
                       + "Z"
                       for x, low in ((-0.4, 0.42), (-0.08, 0.24)))
    shade = (polyline([(half * x, -height * y)
                       for x, y in ((0.24, 1.1), (0.2, 0.6), (0.32, 0.3), (0.3, -0.3), (1.2, -0.3), (1, 1.1))]) + "Z")
    return (glow(half * 0.4, 3, half * 1.3, half * 0.4, SHADOW, 0.45)
            + form(polyline(left + right[::-1] + foot) + "Z", rock, strata
                   + fill(fissures + shade, darker(rock, 0.6), 0.42), 0.9)
            + form(polyline(ring(rng, 0, -height, half * 0.6, half * 0.17, 9, 0.1)) + "Z", top, pen=0.8))


def dunes(rng, x, y, colour, count):
    crests = [(x + rng.uniform(-40, 40), y + rng.uniform(-14, 14)) for _ in range(count)]
    return "".join(at(px, py, fill("M-22 3Q-6 -2 0 -8Q10 2 24 4Q2 7 -22 3Z", lighter(colour, 0.35))
                      + fill("M0 -8Q10 2 24 4Q8 6 -2 5Q3 0 0 -8Z", darker(colour, 0.22)))
                   for px, py in sorted(crests, key=lambda p: p[1]))
