"""Captain Bruno waving from his basket, as the story shows him."""
from kit.drawing import INK, at, fill, line, sprite
from kit.interface import inked
from kit.sheet import centred, declare


def basket():
    weave = "".join(f"M-80 {y}Q0 {y + 12} 80 {y}" for y in range(66, 124, 12))
    weave += "".join(f"M{x} 56L{x * 0.86} 130" for x in range(-60, 61, 20))
    bags = "".join(at(x, 86, sprite("sandbag"), 0.9, 90) for x in (-74, 74))
    rim = "M-74 54Q0 68 74 54"
    return (inked("M-72 54 L72 54 L62 112 Q0 128 -62 112Z", "#d9a054", line(weave, "#8a5028", 1.8), outline=4.4)
            + line(rim, INK, 14) + line(rim, "#8a5028", 10) + at(0, -2, line(rim, "#c98a46", 3)) + bags)


def rigging():
    ropes = "M-70 54L-54 -104M70 54L54 -104"
    gores = "".join(fill(f"M{x * 1.25} -126h24L{x + 19} -90h-19Z", "#ee4430") for x in (-57, -19, 19))
    skirt = inked("M-76 -116 Q0 -128 76 -116 L58 -98 Q0 -90 -58 -98Z", "#fff0cc", gores, outline=4.4)
    return line(ropes, INK, 5) + line(ropes, "#ecd4a0", 2.4) + skirt


declare("Gru_spr", rigging() + at(-2, -26, sprite("captain-bust"), 1.08) + basket(), centred(200, 256))
