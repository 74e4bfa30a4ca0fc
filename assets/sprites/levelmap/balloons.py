"""Balloons and their sand bombs. A balloon's origin is its basket."""
import math

from kit.drawing import INK, at, fill, form, glow, group, line, new_id, oval, smooth, sprite, text
from kit.interface import inked, slab
from kit.sheet import box, centred, declare

BALLOON_AREA = (-40, -76, 80, 86)


def pilot(facing):
    """Captain Bruno's head over the basket's edge: facing is -1 to 1, or None from behind."""
    head = inked(oval(0, 66, 10, 10), "#f0b488" if facing is not None else "#8a5028", outline=4)
    cap = inked("M-11 63 C-12 50 12 50 11 63 Q0 59 -11 63Z", "#7c4426", outline=4)
    if facing is None:
        return head + cap
    goggles = "".join(form(oval(x, 60, 3.6, 3.2), "#a6ebf8", pen=1.2) for x in (-4, 4))
    moustache = fill("M0 68 Q-6 66 -10 71 Q-4 74 0 71 Q4 74 10 71 Q6 66 0 68Z", "#5e3020")
    return head + cap + at(4 * facing, 0, goggles + moustache)


def balloon(facing, streamer):
    """The pennant on top streams away from where the balloon is going."""
    pennant = inked(f"M0 -90 Q{streamer * 0.5} -94 {streamer} -84 Q{streamer * 0.5} -80 0 -76Z", "#ffcf2e", outline=5)
    return at(0, 0, at(0, -86, line("M0 -66V-90", INK, 4) + pennant + pilot(facing) + sprite("balloon", outline=5.5)), 0.4)


def recoloured(body, hue, saturation):
    name = new_id()
    return (f'<filter id="{name}"><feColorMatrix type="hueRotate" values="{hue}"/>'
            f'<feColorMatrix type="saturate" values="{saturation}"/></filter>' + group(body, filter=f"url(#{name})"))


def gauge(tenths):
    return fill(slab(-14, -2.2, 1.5 + 2.65 * tenths, 4.4, 0.7), "#ffffff")


def blast_word(word, frame):
    size = min(1, 0.4 + 0.3 * frame) + 0.08 * math.sin(frame * 1.4) * 0.85 ** frame
    burst = smooth([(r * 1.35 * math.cos(a), r * math.sin(a))
                    for i, r in enumerate((33, 13) * 9) for a in [(i + frame * 0.12) * math.pi / 9]])
    return at(0, 0, inked(burst, "#ffb02e") + text(0, 0, word, 15, "#fff6dc", "#7c1c14", 0.1), size, -8)


def target():
    sights = "".join(at(0, 0, inked("M-4 -24 L4 -24 L0 -12Z", "#fff6dc", pen=0.4, outline=2), turn=turn) for turn in range(0, 360, 90))
    return line(oval(0, 0, 17, 17), INK, 5) + line(oval(0, 0, 17, 17), "#ee4430", 3) + sights


# Flying east, north, west and south.
declare("Bombardier2_spr", [balloon(1, -36), balloon(None, -18), balloon(-1, 36), balloon(0, -18)], BALLOON_AREA)
declare("Bombardier_spr", recoloured(balloon(1, -36), 110, 1), BALLOON_AREA)
declare("Evil_bombardier_spr", recoloured(balloon(1, -36), 270, 0.5) + at(0, -42, sprite("skull"), 0.5), BALLOON_AREA)
declare("Ground_shadow_spr", glow(0, 0, 20, 10, "#000000", 1, 0.7), centred(40, 20))
declare("Sandbomb_spr", at(0, 0, sprite("sandbag", outline=6), 0.45), centred(32, 24), box(-8, -8, 16, 16))
declare("Fr_bar", [inked(slab(-16, -4, 32, 8, 3), "#5e3420", pen=0.5, outline=2)] + [gauge(tenths) for tenths in range(11)],
        centred(38, 14))
declare("Boom_word_spr", [blast_word("BOOM!", frame) for frame in range(18)], centred(84, 64))
declare("Boom_word_ru_spr", [blast_word("БУМ!", frame) for frame in range(18)], centred(84, 64))
declare("Zeppelin_target", target(), centred(56))
declare("Finger_spr", at(0, 6, sprite("pointing-hand", outline=5), 0.6), (-22, -46, 46, 58))
