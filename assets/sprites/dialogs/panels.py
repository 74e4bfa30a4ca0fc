"""What every dialog is made of: the panel, its ribbon and tag, the buttons and the pictures beside the text."""
import math
import random

from dialogs._parts import framed
from kit.drawing import INK, SHADOW, at, between, blur, clip, fill, form, glow, graded, line, oval, polyline, sprite
from kit.interface import inked, plank, slab, spray, token
from kit.scenery import grain
from kit.sheet import box, centred, declare, polygon

NAIL = inked(oval(0, 0, 3.6, 3.6), "#b7c7d9", outline=1.6)


def parchment(rng, left, top, right, bottom):
    corners = [(left, top), (right, top), (right, bottom), (left, bottom)]
    edge = [between(p, q, i / 24) for p, q in zip(corners, corners[1:] + corners[:1]) for i in range(24)]
    rough = [(x + rng.uniform(-1.3, 1.3), y + rng.uniform(-1.3, 1.3)) for x, y in edge]
    sheet = polyline([between(p, (0, 0), 0.03) if rng.random() < 0.09 else p for p in rough]) + "Z"
    stains = blur(line(sheet, "#c0843c", 20, 0.6), 8) + at(-400, -240, grain(0.035, 0.1, "0 0 0 0 .6  0 0 0 0 .35  0 0 0 0 .1"))
    return (at(2, 4, fill(sheet, INK, 0.4)) + graded(sheet, "#fdf0c8", "#f0d69c") + clip(sheet, stains)
            + line(sheet, "#7c4820", 1.2))


def panel():
    rng = random.Random(8)
    body = glow(4, 14, 320, 205, "#000000", 0.6, 0.65)
    for x, y, turn in ((-222, -112, -52), (222, -112, 52), (-216, 112, -140), (216, 112, 140)):
        body += at(x, y, spray(), 0.92, turn)
    for y in range(-138, 138, 46):
        body += plank(rng, -248 + rng.randint(-4, 4), y, 496, 46, rng.choice(("#9c5e34", "#a8683a", "#8f5630")), 7)
    return body + parchment(rng, -224, -120, 224, 122) + "".join(at(x, y, NAIL) for x in (-234, 234) for y in (-69, -23, 23, 69))


declare("MessageBox_spr", panel(), centred(660, 440), box(-248, -138, 496, 276))

RIBBON_TAIL = inked("M-168 -8 L-112 -13 L-112 30 L-165 35 L-153 13Z", "#b8282e") + fill("M-134 24L-112 21V30Z", "#5c1424")
declare("Ribbon_spr", glow(3, 14, 170, 30, INK, 0.4, 0.6) + RIBBON_TAIL + at(0, 0, RIBBON_TAIL, flip=True)
        + inked("M-134 -21 Q0 -33 134 -21 L134 25 Q0 17 -134 25Z", "#e8402e",
                line("M-134 -16Q0 -28 134 -16M-134 20Q0 12 134 20", "#ffcb3d", 1.6)), centred(350, 90))

declare("Tag_spr", glow(2, 4, 52, 25, SHADOW, 0.6, 0.6) + framed(-43, -18, 86, 36, "#1f8ca8"), centred(110, 60))


def wide_button(colour):
    shine = fill(slab(-70, -17, 140, 15, 8), "#ffffff", 0.25)
    return (glow(2, 7, 98, 36, SHADOW, 0.55, 0.6) + inked(slab(-84, -25, 168, 50, 24), "#f6bc44")
            + form(slab(-79, -20, 158, 40, 19), colour, shine))


# Orange, green, dark red, red, yellow, blue.
declare("Dialog_button_spr", [wide_button(c) for c in ("#f5862a", "#58b82e", "#b02c38", "#e0483a", "#e8b020", "#2498c0")],
        centred(204, 90), polygon((-84, -12), (-70, -25), (70, -25), (84, -12), (84, 12), (70, 25), (-70, 25), (-84, 12)))

declare("Dimmer_spr", fill("M-99 -99H99V99H-99Z", "#071c28", 0.42)
        + '<radialGradient id="dim"><stop offset=".45" stop-color="#071c28" stop-opacity="0"/>'
          '<stop offset="1" stop-color="#071c28" stop-opacity=".6"/></radialGradient>' + fill(oval(0, 0, 116, 72), "url(#dim)"),
        centred(160, 96))


def hole(radius):
    return f'<path fill="#fff" fill-rule="evenodd" d="M-60 -60H60V60H-60Z{oval(0, 0, radius, radius)}"/>'


declare("Black_circle_spr", hole(44.5), centred(94), zoom=8)


def emblem(picture):
    return at(0, 0, token("nothing") + picture, 1.28)


declare("Emblem_spr", [emblem(picture) for picture in (
    at(0, 0, sprite("ruby"), 1.05),
    "".join(at(x, y, sprite("ruby"), 0.68, turn) for x, y, turn in ((-13, -7, -20), (13, -7, 20), (0, 9, 0))),
    at(-2, 27, sprite("deer", outline=6), 0.44),
    at(0, 2, sprite("apple"), 1.05),
    sprite("water-drop"),
    at(0, 1, sprite("idol")),
    sprite("hourglass"),
    sprite("padlock"),
    at(0, -1, sprite("star"), 1.05),
    at(0, 1, sprite("again"), 1.15),
    sprite("open-book"),
    sprite("envelope"),
    sprite("chart"),
    at(0, -5, sprite("balloon", outline=8), 0.33),
)], centred(124))

SPEECH_BOX = slab(-126, -90, 252, 180, 20)
declare("Speech_box_spr", [
    glow(3, 6, 160, 120, SHADOW, 0.5, 0.7) + at(-112, -76, spray(), 0.4, -46) + at(112, 76, spray(), 0.4, 134)
    + framed(-126, -90, 252, 180, "#17606c", 5),
    blur(line(SPEECH_BOX, "#fff2a0", 6), 4) + line(slab(-124, -88, 248, 176, 15), "#fffbe0", 2.4),
], centred(330, 256), box(-126, -90, 252, 180))

ENTRY = slab(-152, -22, 304, 44, 10)
declare("Code_field_spr", [graded(ENTRY, "#e8d4a0", "#fffaea", "#fffaea", slant=0) + line(ENTRY, colour, width)
                           for colour, width in (("#7c4820", 1.6), ("#e8282e", 3))], centred(312, 52))


def rays():
    beams = "".join(polyline([(0, 0)] + [(240 * math.cos(a), 240 * math.sin(a)) for a in (turn, turn + 0.17)]) + "Z"
                    for turn in (i * math.tau / 16 for i in range(16)))
    return clip(beams, glow(0, 0, 236, 236, "#fff2a0", 0.5, 0.3))


declare("Rays_spr", rays(), centred(480), zoom=1)
