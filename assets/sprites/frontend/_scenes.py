"""Sky, sea and jungle as the menu, the intro and the comic see them: from the side and from afar."""
import math
from pathlib import Path

from kit.drawing import (INK, SHADOW, at, blob, clip, darker, fill, form, glow, graded, group, lighter, line,
                         load_drawings, mix,
                         new_id, oval, pair, polyline, smooth, text)
from kit.interface import inked
from kit.scenery import RAMPS, banana, broadleaf, bush, fern, flame_tree, frond, giant, leaf, palm, plantain

FOAM = "#f2fffa"
JUNGLE = ((broadleaf, "green"), (broadleaf, "lime"), (broadleaf, "teal"), (palm, "lime"), (palm, "green"),
          (banana, "lime"), (giant, "gold"), (flame_tree, "green"), (bush, "green"))


def borrow_drawings(*folders):
    """Makes other folders' drawings known; where two share a name, this folder's holds."""
    here = Path(__file__).parent
    for folder in (*folders, here.name):
        load_drawings(here.parent / folder / "svg")


def rect(x, y, w, h):
    return polyline([(x, y), (x + w, y), (x + w, y + h), (x, y + h)]) + "Z"


def wash(d, *colours):
    """Fills d from top to bottom."""
    return graded(d, *colours, slant=0)


def cloud(rng, width, light="#ffffff", shade="#c4dff4"):
    """A heap of billows on a flat base, centred on the origin."""
    count = max(4, round(width / 26))
    billows = []
    for i in range(count):
        place = (i + 0.5) / count
        r = width * (0.075 + 0.115 * math.sin(math.pi * place ** 0.85) ** 2) * rng.uniform(0.85, 1.15)
        billows.append((width * (place - 0.5) * 0.86, width * 0.1 - r * 0.85, r))
    whole = "".join(oval(x, y, r, r * 0.9) for x, y, r in billows) + oval(0, width * 0.06, width * 0.4, width * 0.06)
    tops = "".join(oval(x - r * 0.14, y - r * 0.24, r * 0.95, r * 0.82) for x, y, r in billows)
    return (fill(whole, shade)
            + clip(whole, fill(tops, mix(light, shade, 0.4)) + at(-width * 0.012, -width * 0.035, fill(tops, light))))


def rays(x, y, length, count, colour, opacity):
    """Beams that fan out from a point and fade."""
    name = new_id()
    step = math.tau / count
    beams = "".join(polyline([(x, y)] + [(x + length * math.cos(a), y + length * math.sin(a))
                                         for a in (i * step, (i + 0.45) * step)]) + "Z" for i in range(count))
    return (f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" r="{length}">'
            f'<stop stop-color="{colour}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            + fill(beams, f"url(#{name})", opacity))


def wavelets(rng, x, y, w, h, count, colour=FOAM, opacity=0.55, nearing=True):
    """Little crests scattered over water; in a side view they grow toward the bottom."""
    crests = ""
    for _ in range(count):
        down = rng.random()
        size = rng.uniform(0.7, 1.3) * (3 + 11 * down if nearing else 7)
        crest = (f"q{pair((size / 2, size * 0.1))} {pair((size, -size * 0.32))}"
                 f"q{pair((size / 2, size * 0.42))} {pair((size, size * 0.32))}"
                 f"q{pair((-size, size * 0.3))} {pair((-2 * size, 0))}Z")
        crests += f"M{pair((x + rng.uniform(0, w), y + h * down))}{crest}"
    return fill(crests, colour, opacity)


def surf(rng, half, depth=12, water="#2bb8d0"):
    """The foaming edge of the water in front of something that floats."""
    count = max(3, round(half / 11))
    step = 2 * half / count
    crest = f"M{-half} 2" + "".join(f"Q{-half + (i + 0.5) * step:.1f} {rng.uniform(3, 7):.1f} "
                                    f"{-half + (i + 1) * step:.1f} {rng.uniform(-4, 0):.1f}" for i in range(count))
    return (fill(f"{crest}Q{half * 0.9} {depth} 0 {depth}Q{-half * 0.9} {depth} {-half} 2Z", water)
            + line(crest, FOAM, 3)
            + group(line(f"M{-half - 10} 6Q0 {depth + 12} {half + 10} 5", FOAM, 1.5, 0.7),
                    stroke_dasharray="26 9 8 12"))


def ridge(rng, left, right, base, height, colour, foot=None):
    """A far range of hills, pale with distance."""
    count = max(4, round((right - left) / 34))
    tops = [(left + (right - left) * i / count,
             base - height * math.sin(math.pi * i / count) ** 0.7
             * (rng.uniform(0.85, 1.2) if i % 2 else rng.uniform(0.4, 0.7)))
            for i in range(1, count)]
    outline = smooth([(left, base), (left, base), *tops, (right, base), (right, base)])
    slopes = "".join(polyline([(x, y - 10), (x + 30, y), (x + 40, base), (x - 6, base), (x + 7, (y + base) / 2)]) + "Z"
                     for x, y in tops[::2])
    return wash(outline, colour, foot or lighter(colour, 0.3)) + clip(outline, fill(slopes, darker(colour, 0.3), 0.3))


def volcano(half, height, rock="#8f7c9c", skirt="#3f9a4c"):
    """A cone that stands on the origin, with a ruby glow in its crater and green on its lower slopes."""
    def path(*points):
        return " ".join(pair((x * half, -y * height)) for x, y in points)

    cone = (f"M{path((-1, 0))} C{path((-0.5, 0.22), (-0.28, 0.6), (-0.17, 1))} Q{path((0, 0.92), (0.17, 1))} "
            f"C{path((0.3, 0.58), (0.54, 0.2), (1, 0))} Q{path((0, -0.16), (-1, 0))}Z")
    shaded = path((0.05, 1), (0.1, 0.72), (0.04, 0.6), (0.2, 0.36), (0.14, 0.22), (0.34, -0.2), (1.1, -0.2), (0.4, 1.1))
    lit = path((-0.13, 1), (-0.15, 0.7), (-0.27, 0.52), (-0.26, 0.38), (-0.52, 0.14), (-0.9, 0.1), (-0.3, 1))
    gullies = f"M{path((-0.06, 0.66), (-0.12, 0.5), (-0.08, 0.36))} M{path((0.22, 0.56), (0.3, 0.42), (0.42, 0.3))}"
    marks = (fill(f"M{shaded}Z", darker(rock, 0.42), 0.7) + fill(f"M{lit}Z", lighter(rock, 0.4), 0.7)
             + line(gullies, darker(rock, 0.6), 1.4, 0.6))
    fringe = [(-1.1 + 0.11 * i, (0.2, 0.33, 0.17, 0.27)[i % 4]) for i in range(21)]
    marks += wash(smooth([(x * half, -y * height) for x, y in [(-1.2, -0.3), *fringe, (1.2, -0.3)]]),
                  lighter(skirt, 0.15), darker(skirt, 0.35))
    lava = (f"M{path((-0.19, 1.02))} Q{path((-0.2, 0.82), (-0.13, 0.89))} "
            f"C{path((-0.1, 0.68), (-0.04, 0.7), (-0.04, 0.87))} "
            f"C{path((0, 0.56), (0.07, 0.6), (0.06, 0.86))} Q{path((0.16, 0.76), (0.19, 1.02))}Z")
    crater = oval(0, -height, half * 0.17, height * 0.045)
    slopes = clip(rect(-half * 0.8, -height * 1.1, half * 1.6, height), line(cone, darker(rock, 0.8), 2.2))
    return (slopes + form(cone, rock, marks + wash(lava, "#ff8a5c", "#e81c4c"), 0) + wash(crater, "#9c0c40", "#ffd870")
            + line(crater, darker(rock, 0.8), 1.2) + glow(0, -height, half * 0.42, half * 0.3, "#ff6078", 0.55))


def forest(rng, spots, kinds=JUNGLE):
    """Stamps plants on the spots (x, y, scale), back to front. Each kind is a plant and a ramp or its name."""
    names = [new_id() for _ in kinds]
    plants = "".join(group(plant(rng, RAMPS.get(ramp, ramp), 17), id=name) for name, (plant, ramp) in zip(names, kinds))
    return f"<defs>{plants}</defs>" + "".join(at(x, y, f'<use href="#{rng.choice(names)}"/>', scale)
                                              for x, y, scale in sorted(spots, key=lambda spot: spot[1]))


def row(rng, left, right, y, step, scale, jitter=4):
    return [(x + rng.uniform(-0.3, 0.3) * step, y + rng.uniform(-jitter, jitter), scale * rng.uniform(0.85, 1.15))
            for x in range(left, right + 1, step)]


def big_leaf(colour, length=76):
    blade = "M0 0 C-24 -18 -20 -56 0 -76 C18 -56 22 -20 0 0Z"
    veins = line("M0 0V-68" + "".join(f"M-13 {-y - 11}L0 {-y}L12 {-y - 11}" for y in range(14, 60, 10)),
                 lighter(colour, 0.55), 0.9, 0.7)
    return at(0, 0, line(blade, darker(colour, 0.9), 2) + form(blade, colour, veins, 0.6), length / 76)


def leaf_fan(rng, turns, length, colours=("#19744c", "#2f8f3c", "#5fb844")):
    """Large leaves from one point; the later in the list lie on top and are lighter."""
    return "".join(at(0, 0, big_leaf(colours[i * len(colours) // len(turns)], length * rng.uniform(0.85, 1.1)),
                      turn=turn)
                   for i, turn in enumerate(turns))


def hibiscus(colour="#ff6f9c"):
    petal = form("M0 0 C-12 -6 -13 -19 -4 -20 Q0 -22 4 -20 C13 -19 12 -6 0 0Z", colour,
                 glow(0, 0, 11, 11, "#9c0c40", 0.9), 0.7)
    return ("".join(at(0, 0, petal, turn=72 * i) for i in range(5)) + line("M0 0Q4 -4 9 -10", "#fff3a0", 1.8)
            + fill(oval(9, -10, 2.4, 2.4), "#ffcb3d"))


def vine(rng, x, y, length, ramp=RAMPS["green"]):
    sway = rng.uniform(-7, 7)
    stem = [(x + sway * math.sin(i / 22), y + i) for i in range(0, int(length), 9)]
    leaves = "".join(leaf(px, py, rng.uniform(10, 14), 1.57 + (-1) ** i * 0.85) for i, (px, py) in enumerate(stem))
    return line(polyline(stem), ramp[0], 2.2) + line(leaves, ramp[0], 1.6) + wash(leaves, ramp[2], ramp[3])


def tall_palm(rng, lean, height, reach, ramp=RAMPS["lime"]):
    """A palm for the foreground, rooted on the origin."""
    trunk = (f"M-15 0 Q{-16 - lean * 0.1} {-height * 0.55} {lean - 7} {-height} L{lean + 7} {-height} "
             f"Q{6 - lean * 0.1} {-height * 0.55} 16 0Z")
    bands = line("".join(f"M-90 {-y - 26}Q0 {28 - y} 90 {-y - 22}" for y in range(0, int(height), 13)), "#7c4a24", 1.4,
                 0.8)
    fronds = "".join(frond(ramp, a + rng.uniform(-0.08, 0.08), reach / 2 * rng.uniform(0.9, 1.1), reach * 0.085, True)
                     for a in (-1.9, -1.1, -2.6, -0.45, -3.3, 0.2, 2.3, 0.9))
    nuts = "".join(inked(oval(x, y, 8, 8.5), "#8a5028", outline=2) for x, y in ((-9, 12), (8, 13), (0, 20)))
    return inked(trunk, "#cf9c58", bands, outline=2.4) + at(lean, -height, at(0, 0, fronds, 2) + nuts)


def undergrowth(rng, left, right, y, scale, ramps=("teal", "green")):
    kinds = [(plant, ramp) for plant in (fern, plantain, bush) for ramp in ramps]
    return forest(rng, row(rng, left, right, y, round(20 * scale), scale, 3 * scale), kinds)


def sand_bank(rng, x, y, rx, ry):
    shore = blob(rng, x, y, rx, ry, 14, 0.05)
    specks = "".join(oval(x + rng.uniform(-rx, rx), y + rng.uniform(-ry, ry), 1.3, 0.7) for _ in range(int(rx / 3)))
    return (line(shore, "#6fe0d0", 22, 0.7) + line(shore, FOAM, 7) + line(shore, "#d9a860", 2.5)
            + wash(shore, "#e6bb70", "#fbe6ac") + clip(shore, fill(specks, "#b9843c", 0.5)))


def title(words, size):
    """The game's name in gold on a ruby edge, centred on the origin."""
    name = new_id()
    gold = (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x2="0" y1="{-size * 0.4}" y2="{size * 0.45}">'
            '<stop stop-color="#fffbd8"/><stop offset=".5" stop-color="#ffd84a"/>'
            '<stop offset="1" stop-color="#f59a24"/></linearGradient>')
    return (gold + text(0, size * 0.07, words, size, INK, None, 0.42) + text(0, 0, words, size, INK, None, 0.42)
            + text(0, size * 0.06, words, size, "#9c0c40", None, 0.32) + text(0, 0, words, size, "#e81c4c", None, 0.31)
            + text(0, size * 0.025, words, size, "#7c1430", None, 0.14)
            + text(0, 0, words, size, f"url(#{name})", None, 0.11))


def shadow(x, y, rx, opacity=0.45):
    return glow(x, y, rx, rx * 0.28, SHADOW, opacity, 0.4)
