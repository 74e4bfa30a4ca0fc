"""Plants, water and ground. Every plant stands on its origin and is lit from the upper left."""
import math

from kit.drawing import (SHADOW, at, between, fill, form, glow, graded, group, line, mix, oval, pair, polyline, ring,
                         smooth, sprite)

VIEW = "M0 0H800V480H0Z"

# Foliage ramps, from deepest shadow to sunlit edge.
RAMPS = {
    "lime": ("#14492f", "#2a7a33", "#55a832", "#8fcf3c", "#d2ee6a"),
    "green": ("#0d3d33", "#1a6638", "#2f8f3c", "#5fb844", "#a8de5c"),
    "teal": ("#092f35", "#0f5142", "#19744c", "#339856", "#74c46a"),
    "deep": ("#07252f", "#0b4040", "#115c4a", "#1f7a54", "#46a062"),
    "gold": ("#2c4a22", "#5c8428", "#92b42e", "#c8d840", "#f4f288"),
}


def leaf(x, y, length, angle, width=0.3):
    dx, dy = length * math.cos(angle), length * math.sin(angle)
    mx, my = x + dx * 0.45, y + dy * 0.45
    return (f"M{pair((x, y))}Q{pair((mx - dy * width * 2, my + dx * width * 2))} {pair((x + dx, y + dy))}"
            f"Q{pair((mx + dy * width * 2, my - dx * width * 2))} {pair((x, y))}Z")


def leafy(rng, x, y, r):
    """A mass whose edge is a fringe of drooping leaves."""
    d = oval(x, y, r * 0.82, r * 0.68)
    fringe = ring(rng, x, y, r * 0.58, r * 0.46, int(7 + r * 0.6), 0.12)
    for px, py in fringe:
        angle = math.atan2(py - y + r * 0.2, px - x)
        d += leaf(px, py, min(r * 0.6, 6.4) * rng.uniform(0.85, 1.15), angle + rng.uniform(-0.2, 0.2), -0.3)
    return d


def crown(rng, ramp, r, height):
    """Clumps stacked from the bottom up; each is dark, mid, light, then a few flecks."""
    deep, dark, mid, light, sun = ramp
    spots = sorted(ring(rng, 0, -height, r * 0.56, r * 0.42, 6, 0.14), key=lambda p: -p[1])
    spots.append((-r * 0.1, -height - r * 0.26))
    clumps = [(x, y, r * rng.uniform(0.5, 0.6)) for x, y in spots]
    shapes = [leafy(rng, *c) for c in clumps]
    body = line("".join(shapes), deep, 1.8)
    for (x, y, size), d in zip(clumps, shapes):
        lit = min(1, max(0, 0.5 - (x * 0.55 + (y + height) * 1.1) / r))
        body += at(0.4, 1.3, fill(d, deep, 0.5)) + graded(d, mix(mid, light, lit * 0.5), mix(dark, mid, lit))
        cap = leafy(rng, x - size * 0.16, y - size * 0.24, size * 0.66)
        body += graded(cap, mix(mid, sun, lit * 0.8), mix(mid, light, lit * 0.75))
        body += fill("".join(leaf(px, py, size * 0.32, rng.uniform(0.9, 2.6))
                             for px, py in ring(rng, x - size * 0.2, y - size * 0.45, size * 0.3, size * 0.16, 3, 0.3)),
                     mix(light, sun, lit), 0.35 + 0.55 * lit)
    return body


def trunk(size, height):
    """A forked trunk on buttress roots; its top sits in the shade of the crown."""
    d = (f"M-8 1.5 Q-2.4 -1 -3 -7 Q-4.6 {17 - height} -3.4 {11 - height} "
         f"L-10 {-height} L-6.5 {-height} L0 {6 - height} L6 {-height} "
         f"L9.5 {-height} L2.4 {12 - height} Q1 {17 - height} 2.6 -7 Q3.2 -1 8 1.5 L2.6 1 L0.3 3.2 L-2.2 1Z")
    return at(0, 0, form(d, "#a8784c", glow(0, 2 - height, 18, 15, SHADOW, 0.85), 0.8), size)


def broadleaf(rng, ramp, r):
    return trunk(r / 21, 24) + crown(rng, ramp, r, r * 1.34)


def flame_tree(rng, ramp, r):
    colour = mix(rng.choice(("#ffc85a", "#ffb8d0")), ramp[3], 0.2)
    spots = ring(rng, -1, -r * 1.5, r * 0.7, r * 0.5, 9, 0.2) + ring(rng, -2, -r * 1.6, r * 0.3, r * 0.2, 4, 0.3)
    return broadleaf(rng, ramp, r) + "".join(flower(x, y, colour, rng.uniform(1.3, 1.9)) for x, y in spots)


def giant(rng, ramp, r):
    """A tall umbrella tree with flat tiers and hanging vines."""
    body = trunk(r / 20, 33)
    for x in (-0.85, -0.55, 0.5, 0.8):
        drop = rng.uniform(13, 22)
        body += line(f"M{x * r} {-r * 1.5}q2 {drop / 2} 0 {drop}", ramp[3], 0.7)
        body += fill("".join(leaf(x * r + 0.6, y - r * 1.5, 3.6, 1.57 + (-1) ** i * 0.9)
                             for i, y in enumerate(range(5, int(drop) + 2, 3))), ramp[3])
    for x, y, size in ((0.5, -1.62, 0.72), (-0.52, -1.68, 0.72), (0, -2.08, 0.86)):
        body += group(crown(rng, ramp, r * size, 0), transform=f"translate({x * r} {y * r}) scale(1.08 .62)")
    return body


def banana(rng, ramp, r):
    stem = form(f"M-2.6 1 L-1.5 {-r} L1.5 {-r} L2.6 1 Q0 2.6 -2.6 1Z", "#9cb04c", pen=0.7)
    return stem + at(0, 4 - r, plantain(rng, ramp, r * 1.08))


def frond(ramp, angle, length, width, cuts):
    """An arching leaf: a lit half, a shaded half and a pale rib. Cuts make it a palm frond."""
    tip = (length * math.cos(angle), length * (0.72 * math.sin(angle) + 0.16))
    bend = (tip[0] * 0.55, tip[1] * 0.5 - length * 0.34)
    steps = 14
    rib = [between(between((0, 0), bend, i / steps), between(bend, tip, i / steps), i / steps)
           for i in range(steps + 1)]
    halves = []
    for side in (-1, 1):
        edge = []
        for i in range(1, steps):
            heading = math.atan2(rib[i + 1][1] - rib[i - 1][1], rib[i + 1][0] - rib[i - 1][0])
            reach = width * math.sin(math.pi * (i / steps) ** 1.05) ** 0.75
            notch = cuts and i % 2
            out, forward = (reach * 0.5, -0.2 * reach) if notch else (reach, 0.5 * reach * cuts)
            edge.append((rib[i][0] - side * out * math.sin(heading) + forward * math.cos(heading),
                         rib[i][1] + side * out * math.cos(heading) + forward * math.sin(heading)))
        halves.append(polyline([rib[0], *edge, *rib[::-1]]) + "Z")
    if math.cos(angle) < 0:
        halves.reverse()
    lit = 0.5 - 0.5 * math.cos(angle - 0.9)
    return (line("".join(halves), ramp[0], 1.3) + fill(halves[0], mix(ramp[3], ramp[4], lit * 0.7))
            + fill(halves[1], mix(ramp[1], ramp[2], 0.5 + lit * 0.5))
            + line(polyline(rib[1:-1]), ramp[4], 0.5, 0.8))


def rosette(rng, ramp, angles, length, width, cuts):
    return "".join(frond(ramp, a + rng.uniform(-0.14, 0.14), length * rng.uniform(0.85, 1.1), width, cuts)
                   for a in sorted(angles, key=math.sin))


def palm(rng, ramp, r):
    lean, height = rng.choice((-9, -5, 6, 9)), r * 1.55
    trunk = f"M-3.4 1 Q-3 {-height / 2} {lean - 1.8} {-height} L{lean + 1.8} {-height} Q2 {-height / 2} 3.4 1 Q0 3 -3.4 1Z"
    bands = line("".join(f"M-14 {-y}Q0 {3 - y} 14 {-y}" for y in range(3, int(height), 4)), "#6e4020", 0.8)
    nuts = "".join(form(oval(x, y, 2.3, 2.3), "#8a5028", pen=0.6) for x, y in ((-2.4, 3.6), (2.4, 4)))
    top = rosette(rng, ramp, [2.3 + 0.69 * i for i in range(8)], r * 1.2, r * 0.21, True)
    return form(trunk, "#cf9c58", bands, 0.8) + at(lean, -height, nuts + top)


def fern(rng, ramp, r):
    return at(0, -2, rosette(rng, ramp, [-3.5 + 0.64 * i for i in range(7)], r * 1.1, r * 0.2, True))


def plantain(rng, ramp, r):
    return at(0, -4, rosette(rng, ramp, (-3.1, -2.4, -1.8, -1.25, -0.65, 0, 0.9, 2.2), r * 1.1, r * 0.24, False))


def bush(rng, ramp, r):
    return crown(rng, ramp, r, r * 0.45)


def flower(x, y, colour, size):
    petals = "".join(oval(x + size * math.cos(i * 1.257), y + size * 0.85 * math.sin(i * 1.257),
                          size * 0.72, size * 0.66) for i in range(5))
    return (at(0.3, 0.6, fill(petals, SHADOW, 0.4)) + fill(petals, colour)
            + fill(oval(x, y, size * 0.5, size * 0.5), "#ffb020"))


def flowering(rng, ramp, r):
    colour = rng.choice(("#ffb0c8", "#fff3da", "#ffc85a"))
    return bush(rng, ramp, r) + "".join(flower(x, y, colour, 1.4)
                                        for x, y in ring(rng, 0, -r * 0.6, r * 0.55, r * 0.42, 4, 0.3))


def tuft(rng, x, y, colour, size):
    return fill("".join(leaf(x + i * size * 0.16, y, size * rng.uniform(0.7, 1.15), -1.57 + i * 0.5, 0.13)
                        for i in (-1, 0, 1)), colour)


def beside(points, i, offset):
    a, b = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
    length = math.dist(a, b)
    return points[i][0] - (b[1] - a[1]) / length * offset, points[i][1] + (b[0] - a[0]) / length * offset


def ribbon(rng, points, half, wobble):
    """A band along points with hand-made, uneven edges."""
    left, right = ([beside(points, i, side * (half + rng.uniform(-wobble, wobble))) for i in range(len(points))]
                   for side in (1, -1))
    return smooth(left + right[::-1])


def grain(frequency, opacity, colour="0 0 0 0 .2  0 0 0 0 .12  0 0 0 0 .05", area=VIEW):
    """Speckle over area; clip it to the surface that needs it."""
    name = f"grain{frequency}{opacity}".replace(" ", "")
    return (f'<filter id="{name}" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="3"/>'
            f'<feColorMatrix values="{colour}  3 0 0 0 -1.35"/></filter>'
            f'<path d="{area}" filter="url(#{name})" opacity="{opacity}"/>')


def stone(x, y, scale):
    return glow(x + 5 * scale, y + 6 * scale, 25 * scale, 13 * scale, SHADOW, 0.5) + at(x, y, sprite("pebble", outline=0), scale)


def ripple(x, y, rx, ry):
    return (line(oval(x, y, rx, ry), "#e8fff8", 1.1, 0.75)
            + group(line(oval(x, y + 0.8, rx + 4, ry + 2.6), "#e8fff8", 0.8, 0.45), stroke_dasharray="14 6 5 7"))


def lily(rng, x, y, r):
    pad = f"M0 0L{r * 0.95} {-r * 0.3}A{r} {r} 0 1 0 {r * 0.95} {r * 0.3}Z"
    turned = at(0, 0, fill(pad, "#8fd044") + line(pad, "#2a7a40", 0.7), turn=rng.uniform(0, 360))
    return (fill(oval(x + 0.8, y + 1.2, r, r * 0.62), SHADOW, 0.25)
            + group(turned, transform=f"translate({x:.1f} {y:.1f}) scale(1 .64)")
            + (flower(x, y - 1, "#ffb8d8", 1.5) if rng.random() < 0.35 else ""))


def reeds(rng, x, y):
    body = tuft(rng, x, y, "#2a7a3c", 12) + tuft(rng, x + 1, y + 1, "#8fc840", 9)
    for dx in (-2.5, 2):
        top = y - rng.uniform(12, 16)
        body += line(f"M{x} {y}L{x + dx} {top}", "#3f8a34", 0.7) + line(f"M{x + dx} {top}l{-dx * 0.2} 3.4", "#7c4020", 2.1)
    return body
