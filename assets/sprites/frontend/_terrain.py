"""Land as the world map sees it, from high above and a little from the south."""
import math

from _scenes import FOAM, wash
from kit.drawing import (SHADOW, at, between, blob, clip, darker, fill, form, glow, group, lighter, line, polyline, ring,
                         smooth)


def ragged(rng, corners, roughness=9, step=26):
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
    cracks = "".join(f"M{x:.1f} {y:.1f}l{rng.uniform(-2, 2):.1f} {height * rng.uniform(0.6, 0.95):.1f}" for x, y in rims)
    return water + strand + cliff + line(cracks, darker(rock, 0.7), 1.3, 0.6)


def meadow(rng, coast, colour, patches):
    """The top of the land, mottled with the given colours."""
    land = smooth(coast)
    xs, ys = zip(*coast)
    spots = "".join(fill(blob(rng, rng.uniform(min(xs), max(xs)), rng.uniform(min(ys), max(ys)), rng.uniform(20, 70),
                              rng.uniform(10, 30), 9, 0.25), rng.choice(patches), 0.4) for _ in range(70))
    return (at(0, 2.5, fill(land, darker(colour, 0.45))) + wash(land, lighter(colour, 0.12), colour) + clip(land, spots)
            + line(land, lighter(colour, 0.4), 1.6, 0.8))


def trail(stops, colour):
    d = polyline(stops)
    return line(d, darker(colour, 0.3), 17, 0.45) + line(d, colour, 13) + line(d, lighter(colour, 0.3), 6, 0.7)


def stream(points, width, bank, body, gleam):
    d = curve(points)
    return (line(d, bank, width + 5) + line(d, body, width) + line(d, gleam, width * 0.45, 0.55)
            + group(line(d, "#ffffff", 1.1, 0.7), stroke_dasharray="7 15 3 12"))


def pool(rng, x, y, rx, ry, bank, deep, shallow):
    d = blob(rng, x, y, rx, ry, 11, 0.16)
    gleams = "".join(f"M{px:.1f} {py:.1f}q4 2 8 0" for px, py in ring(rng, x - 4, y, rx * 0.45, ry * 0.4, 4, 0.3))
    return line(d, bank, 6) + wash(d, deep, shallow) + line(d, darker(deep, 0.4), 1, 0.6) + line(gleams, "#ffffff", 1, 0.5)


def peak(rng, half, height, rock, cap):
    """A mountain on the origin: a lit face, a shaded face and a cap of another colour."""
    top = rng.uniform(-0.12, 0.12) * half

    def outline(*points):
        return polyline([(top * y + x * half, -y * height) for x, y in points]) + "Z"

    body = outline((-1, 0), (-0.66, 0.36), (-0.5, 0.42), (-0.26, 0.84), (-0.04, 1), (0.16, 0.92), (0.36, 0.6), (0.56, 0.5),
                   (1, 0), (0.5, -0.1), (-0.4, -0.11))
    crown = outline((-0.6, 1.1), (-0.5, 0.56), (-0.28, 0.66), (-0.16, 0.52), (0.02, 0.68), (0.2, 0.52), (0.6, 0.7), (0.4, 1.1))
    shade = outline((0, 1.1), (0.08, 0.7), (-0.06, 0.5), (0.18, 0.26), (0.06, -0.2), (1.2, -0.2), (1, 1.1))
    gully = outline((-0.36, 0.44), (-0.3, 0.2), (-0.46, -0.02), (-0.2, 0.16))
    return (glow(half * 0.3, 2, half * 1.3, half * 0.36, SHADOW, 0.5)
            + form(body, rock, fill(crown, cap) + fill(shade + gully, darker(rock, 0.6), 0.45), 1))


def mesa(rng, half, height, rock="#d9804a", top="#f0b868"):
    """A flat-topped butte with its strata."""
    w = half * 0.66
    side = (f"M{-half} 0 Q{-w * 1.05} {-height * 0.25} {-w} {-height} L{w} {-height} Q{w * 1.05} {-height * 0.25} {half} 0 "
            f"Q0 {half * 0.36} {-half} 0Z")
    strata = "".join(line(f"M{-half} {-height * t}Q0 {half * 0.3 - height * t} {half} {-height * t}", paint, height * 0.09, 0.7)
                     for t, paint in ((0.3, darker(rock, 0.3)), (0.55, lighter(rock, 0.4)), (0.78, darker(rock, 0.22))))
    shade = fill(f"M{w * 0.4} {-height}L{w * 0.3} {-height * 0.4}L{w * 0.6} {half}H{half * 2}V{-height}Z", darker(rock, 0.6), 0.4)
    return (glow(half * 0.4, 3, half * 1.3, half * 0.4, SHADOW, 0.45) + form(side, rock, strata + shade, 1)
            + form(blob(rng, 0, -height, w * 1.1, w * 0.34, 10, 0.08), top, pen=0.9))


def dunes(rng, x, y, colour, count):
    crests = [(x + rng.uniform(-40, 40), y + rng.uniform(-14, 14)) for _ in range(count)]
    return "".join(at(px, py, fill("M-22 3Q-6 -2 0 -8Q10 2 24 4Q2 7 -22 3Z", lighter(colour, 0.35))
                      + fill("M0 -8Q10 2 24 4Q8 6 -2 5Q3 0 0 -8Z", darker(colour, 0.22))) for px, py in sorted(crests, key=lambda p: p[1]))
