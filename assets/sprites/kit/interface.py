"""Boards, parchment, buttons and ribbons: what dialogs and bars are made of."""
import math

from kit.drawing import (INK, SHADOW, at, between, blur, clip, darker, fill, form, glow, graded, lighter, line, oval,
                         polyline, smooth, sprite, text)
from kit.scenery import grain


def slab(x, y, w, h, r):
    return (f"M{x + r} {y} L{x + w - r} {y} Q{x + w} {y} {x + w} {y + r} L{x + w} {y + h - r} "
            f"Q{x + w} {y + h} {x + w - r} {y + h} "
            f"L{x + r} {y + h} Q{x} {y + h} {x} {y + h - r} L{x} {y + r} Q{x} {y} {x + r} {y}Z")


def inked(d, colour, markings="", pen=0.8, outline=2.6):
    return line(d, INK, outline) + form(d, colour, markings, pen)


def plank(rng, x, y, w, h, colour="#a8683a", r=4):
    lines = ""
    for row in range(3, int(h), 4):
        start = x + rng.uniform(-0.2, 0.5) * w
        lines += line(f"M{start:.1f} {y + row}q{w * 0.15} {rng.uniform(-2, 2):.1f} {w * 0.3} 0"
                      f"t{w * rng.uniform(0.1, 0.5):.1f} 0",
                      rng.choice((darker(colour, 0.45), lighter(colour, 0.3))), 0.8, 0.6)
    return inked(slab(x, y, w, h, r), colour, lines)


def button(colour, icon, r=26):
    face = oval(0, 0, r - 5.5, r - 5.5)
    shine = fill(oval(-2, -r * 0.46, r * 0.66, r * 0.4), "#ffffff", 0.22)
    studs = "".join(at(0, 0, fill(oval(0, 2.8 - r, 1, 1), "#8a5018"), turn=a) for a in range(22, 360, 45))
    return (glow(2, 4, r + 7, r + 7, SHADOW, 0.7, 0.6) + inked(oval(0, 0, r, r), "#f6bc44") + studs
            + graded(face, darker(colour, 0.35), colour, lighter(colour, 0.3), slant=0) + clip(face, shine)
            + line(face, "#5e3014", 1.2) + icon)


def plate(x, y, value, colour):
    return inked(slab(x - 10, y - 5.5, 20, 11, 5.5), colour, pen=0.5, outline=1.8) + text(x, y, value, 8.5, "#ffffff")


def spray():
    """A fan of large leaves to tuck behind the corner of a panel."""
    blade = "M0 0 C-20 -20 -17 -56 0 -76 C17 -56 20 -20 0 0Z"
    veins = line("M0 0V-68" + "".join(f"M-11 {-y - 10}L0 {-y}L11 {-y - 10}" for y in range(22, 60, 11)), "#d2ee6a", 1, 0.6)
    return "".join(at(0, 0, inked(blade, colour, veins), size, turn) for turn, size, colour in (
        (-62, 0.85, "#1f8450"), (62, 0.85, "#1f8450"), (-32, 1, "#3fa040"), (32, 1, "#3fa040"), (0, 1.08, "#6cc03c")))


def token(icon):
    """A tally token: matt and scalloped, so that nobody takes it for a button."""
    seal = smooth([(r * math.cos(i * math.pi / 14), r * math.sin(i * math.pi / 14)) for i, r in enumerate((43, 35) * 14)])
    return (at(1.5, 3, fill(seal, "#7c4820", 0.35)) + graded(seal, "#f3c878", "#c8843c") + line(seal, "#6e3b22", 1.2)
            + graded(oval(0, 0, 32, 32), "#5e3420", "#9c5e34")
            + glow(0, 0, 31, 31, "#ffd870", 0.75) + at(0, -1, sprite(icon), 1.05))


def panel(rng):
    """Torn parchment nailed to boards, with leaves behind the corners."""
    body = glow(404, 262, 290, 220, "#000000", 0.7, 0.6)
    for x, y, turn in ((208, 122, -48), (592, 122, 48), (214, 366, -140), (586, 366, 140)):
        body += at(x, y, spray(), turn=turn)
    for y in range(98, 380, 48):
        body += plank(rng, 184 + rng.randint(-4, 4), y, 432, 48, rng.choice(("#9c5e34", "#a8683a", "#8f5630")), 7)
    corners = [(208, 118), (592, 118), (592, 368), (208, 368)]
    edge = [between(p, q, i / 22) for p, q in zip(corners, corners[1:] + corners[:1]) for i in range(22)]
    rough = [(x + rng.uniform(-1.3, 1.3), y + rng.uniform(-1.3, 1.3)) for x, y in edge]
    sheet = polyline([between(p, (400, 243), 0.035) if rng.random() < 0.09 else p for p in rough]) + "Z"
    stains = blur(line(sheet, "#c0843c", 20, 0.6), 8) + grain(0.035, 0.1, "0 0 0 0 .6  0 0 0 0 .35  0 0 0 0 .1")
    body += at(2, 4, fill(sheet, INK, 0.4)) + graded(sheet, "#fdf0c8", "#f0d69c")
    body += clip(sheet, stains) + line(sheet, "#7c4820", 1.2)
    nail = inked(oval(0, 0, 3.6, 3.6), "#b7c7d9", outline=1.6)
    return body + "".join(at(x, y, nail) for x in (198, 602) for y in (168, 218, 266, 314))


def banner(letters, places):
    """A title ribbon. Letters are set one by one, since text cannot follow a path."""
    tail = inked("M-196 -6 L-130 -12 L-130 36 L-192 42 L-178 17Z", "#b8282e") + fill("M-156 26L-130 22V36Z", "#5c1424")
    trim = line("M-156 -16Q0 -40 156 -16M-156 20Q0 -4 156 20", "#ffcb3d", 1.6)
    body = tail + at(0, 0, tail, flip=True) + inked("M-156 -22 Q0 -46 156 -22 L156 26 Q0 2 -156 26Z", "#e8402e", trim)
    return body + "".join(at(x, x * x / 2000 - 10, text(0, 0, letter, 33, "#ffe878", "#5c1424", 0.13), turn=x / 17)
                          for letter, x in zip(letters, places))


def wide_button(label):
    shine = fill(slab(-68, -19, 136, 17, 9), "#ffffff", 0.25)
    return (glow(2, 8, 100, 42, SHADOW, 0.6, 0.6) + inked(slab(-82, -28, 164, 56, 26), "#f6bc44")
            + form(slab(-76, -22, 152, 44, 21), "#62bf32", shine) + text(0, -1, label, 22, "#ffffff", "#1c5424"))
