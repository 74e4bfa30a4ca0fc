"""Rubies, relics, rune stones and whatever else a hero may find."""
import math

from kit.drawing import SHADOW, at, clip, darker, fill, form, glow, graded, lighter, line, oval, smooth, sprite
from kit.interface import inked
from kit.sheet import centred, circle, declare

RUBY_OUTLINE = "M-12 -16 L12 -16 L22 -4 L0 21 L-22 -4Z"


def ruby(frame):
    """Frame 0 is at rest; through the others a glint crosses the stone."""
    body = sprite("ruby")
    if frame:
        x = -28 + 7 * frame
        body += clip(RUBY_OUTLINE, fill(f"M{x + 4} -20h9l-16 44h-9Z", "#ffffff", 0.6))
        body += at(14, -11, sprite("sparkle"), 1.2 * math.sin(math.pi * frame / 8), 12 * frame)
    return at(0, 0, body, 1.1)


def relic(kind, metal, emblem, lobes):
    rim = smooth([(r * math.cos(i * math.pi / lobes), r * math.sin(i * math.pi / lobes)) for i, r in enumerate((31, 24) * lobes)])
    face = oval(0, 0, 20, 20)
    return (inked(rim, metal, pen=1, outline=4) + graded(face, darker(metal, 0.75), darker(metal, 0.4))
            + line(face, lighter(metal, 0.6), 1.4) + at(0, 0, sprite(f"emblem-{kind}", outline=2.4, paint=emblem), 0.85)
            + at(-15, -17, sprite("sparkle"), 0.7))


def rune(kind, paint):
    return glow(0, 0, 12, 12, paint, 0.6) + at(0, 0, sprite(f"emblem-{kind}", outline=0, paint=paint), 0.5)


def search_flag():
    """White where it is tinted."""
    pennant = "M-1 -13 Q5 -13 11 -8.5 Q5 -5 -1 -3.5Z"
    return (glow(1, 5, 8, 3.4, SHADOW, 0.6, 0.3) + form(oval(-1.5, 4.6, 4.4, 2), "#c8c8c8", pen=0.6)
            + inked("M-2.4 4.5 L-2.4 -14 L-0.8 -14 L-0.8 4.5Z", "#909090", pen=0.3, outline=1.8)
            + inked(pennant, "#ffffff", pen=0.3, outline=1.8))


declare("Ruby_spr", [ruby(frame) for frame in range(8)], centred(64), circle(8), zoom=3)
declare("Art_spr", [relic(1, "#ffa838", "#ffe45c", 12), relic(2, "#b8c0d0", "#f4f8ff", 8), relic(3, "#38c8e0", "#b0f8ff", 10),
                    relic(4, "#48c060", "#c8f470", 6)], centred(66), zoom=3)
declare("Mistery_node_spr", [glow(0, 0, 27, 27, "#e8f4ff", 0.7, 0.5) + at(0, 0, sprite("rune-stone", outline=5), 0.45)]
        + [rune(kind, paint) for kind, paint in enumerate(("#ff7a4c", "#e4e8f4", "#58b8ff", "#7ce058"), 1)], centred(56), circle(14))
declare("Fruit_lay_spr", glow(0, 0, 11, 11, "#fff6d0", 0.8, 0.5) + at(0, 0, sprite("puffball", outline=6), 0.28), centred(24),
        circle(8 / 1.2), zoom=3)
declare("Fruit_spr", at(0, 0, sprite("puffball", outline=6), 0.36), centred(26), zoom=4)
declare("Meat_spr", glow(0, 0, 16, 14, "#fff6d0", 0.7, 0.4) + at(0, 0, sprite("meat", outline=6), 0.36), centred(34), circle(8))
declare("Hidden_road_spr", search_flag(), centred(28, 34), circle(8))
declare("Amulet_meter_spr", glow(2, 4, 15, 12, SHADOW, 0.5, 0.5) + at(0, 0, sprite("compass", outline=5), 0.45), centred(36), circle(8))
