"""Balloons and their sand bombs. A balloon's origin is its basket."""
import math

from kit.drawing import INK, at, clip, glow, graded, group, line, new_id, oval, smooth, sprite, text
from kit.interface import inked, slab
from kit.sheet import box, centred, declare

BALLOON_AREA = (-40, -76, 80, 86)


def pilot(facing):
    """Captain Bruno looks over the basket's edge: facing is -1 to 1, or None from behind."""
    if facing is None:
        return inked("M-13 76 C-18 48 18 48 13 76Z", "#9c5e34", line("M-14 64Q0 60 14 64", "#40202e", 3), outline=4)
    return at(3 * facing, 66, sprite("captain-head", outline=10), 0.36, 8 * facing)


def balloon(streamer):
    """The pennant on top streams away from where the balloon is going."""
    pennant = inked(f"M0 -90 Q{streamer * 0.5} -94 {streamer} -84 Q{streamer * 0.5} -80 0 -76Z", "#ffcf2e", outline=5)
    return line("M0 -66V-90", INK, 4) + pennant + sprite("balloon", outline=5.5)


def repainted(hue, saturation):
    """The same balloon with an envelope of other colours."""
    name = new_id()
    paint = (f'<filter id="{name}"><feColorMatrix type="hueRotate" values="{hue}"/>'
             f'<feColorMatrix type="saturate" values="{saturation}"/></filter>')
    return balloon(-36) + paint + clip("M-70 -70H70V44H-70Z", group(balloon(-36), filter=f"url(#{name})"))


def aloft(drawing):
    return at(0, -34, drawing, 0.4)


def gauge(tenths):
    return graded(slab(-14, -2.2, 1.5 + 2.65 * tenths, 4.4, 0.7), "#f0f0f0", "#909090", slant=0)


def blast_word(word, frame):
    size = min(1, 0.4 + 0.3 * frame) + 0.08 * math.sin(frame * 1.4) * 0.85 ** frame
    burst = smooth([(r * 1.35 * math.cos(a), r * math.sin(a))
                    for i, r in enumerate((33, 13) * 9) for a in [(i + frame * 0.12) * math.pi / 9]])
    return at(0, 0, inked(burst, "#ffb02e") + text(0, 0, word, 15, "#fff6dc", "#7c1c14", 0.1), size, -8)


def target():
    sights = "".join(at(0, 0, inked("M-4 -24 L4 -24 L0 -12Z", "#fff6dc", pen=0.4, outline=2), turn=turn) for turn in range(0, 360, 90))
    return line(oval(0, 0, 17, 17), INK, 5) + line(oval(0, 0, 17, 17), "#ee4430", 3) + sights


# Flying east, north, west and south.
declare("Bombardier2_spr", [aloft(balloon(streamer) + pilot(facing))
                            for facing, streamer in ((1, -36), (None, -18), (-1, 36), (0, -18))], BALLOON_AREA)
declare("Bombardier_spr", aloft(repainted(110, 0.8)), BALLOON_AREA)
declare("Evil_bombardier_spr", aloft(repainted(270, 0.6) + at(0, -20, sprite("skull"), 1.2)), BALLOON_AREA)
declare("Ground_shadow_spr", glow(0, 0, 20, 10, "#000000", 1, 0.7), centred(40, 20))
declare("Sandbomb_spr", at(0, 0, sprite("sandbag", outline=6), 0.45), centred(32, 24), box(-8, -8, 16, 16))
declare("Fr_bar", [inked(slab(-16, -4, 32, 8, 3), "#5e3420", pen=0.5, outline=2)] + [gauge(tenths) for tenths in range(11)],
        centred(38, 14))
declare("Boom_word_spr", [blast_word("BOOM!", frame) for frame in range(18)], centred(84, 64))
declare("Boom_word_ru_spr", [blast_word("БУМ!", frame) for frame in range(18)], centred(84, 64))
declare("Zeppelin_target", target(), centred(56))
declare("Finger_spr", at(0, 6, sprite("pointing-hand", outline=5), 0.6), (-22, -46, 46, 58))
