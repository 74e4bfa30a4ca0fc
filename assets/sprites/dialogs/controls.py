"""The controls of the settings, the buttons that lead to the web, and two small effects."""
import math

from kit.drawing import INK, SHADOW, at, clip, darker, fill, glow, graded, lighter, line, oval, polyline, sprite
from kit.interface import button, inked, slab
from kit.sheet import box, centred, circle, declare


def cog():
    teeth = [(r * math.cos(a), r * math.sin(a)) for tooth in range(8)
             for a, r in ((math.radians(45 * tooth + turn), r) for turn, r in ((-15, 10.5), (-9, 15), (9, 15), (15, 10.5)))]
    return inked(polyline(teeth) + "Z", "#fff6dc", outline=2.2) + fill(oval(0, 0, 4.6, 4.6), INK)


declare("Settings_button_spr", button("#1f8ca8", cog()), centred(76), circle(28))

SOUND, MUSIC = "#58b82e", "#2498c0"
GROOVE = slab(-8, -8, 406, 16, 8)


def filling(colour):
    return graded(slab(-5.5, -5.5, 401, 11, 5.5), lighter(colour, 0.5), colour, darker(colour, 0.2), slant=0)


# The empty groove, and what fills it for the sound and for the music.
declare("Setting_bar_spr", [at(0, 1.6, fill(GROOVE, "#fffaea")) + graded(GROOVE, "#4e2a18", "#9c5e34", slant=0)
                            + line(GROOVE, INK, 1.2), filling(SOUND), filling(MUSIC)], (-12, -12, 414, 24))
declare("Knob_spr", [at(0, 0, button(colour, at(0, 0, sprite(icon), 0.72)), 0.68)
                     for colour, icon in ((SOUND, "loudspeaker"), (MUSIC, "quaver"))], centred(54))


def switch(colour, knob_x):
    track = slab(-96, -11, 44, 22, 11)
    return (graded(track, darker(colour, 0.4), colour, slant=0) + line(track, INK, 1.4)
            + inked(oval(knob_x, 0, 12, 12), "#f6bc44", line(f"M{knob_x - 3} -5V5M{knob_x + 3} -5V5", "#b8741e", 1.4), outline=2))


# The switch stands left of its caption, and both are pressed alike.
declare("Switch_spr", [switch("#9c7a5e", -85), switch(SOUND, -63)], (-102, -16, 56, 32), box(-98, -10, 196, 20))

CLOTH = "M-60 -36 C-24 -50 20 -24 60 -38 L60 38 C20 52 -24 26 -60 40Z"


def flag(pattern):
    folds = glow(-26, 0, 26, 90, "#ffffff", 0.3) + glow(22, 0, 26, 90, INK, 0.25)
    return (at(3, 5, fill(CLOTH, SHADOW, 0.3)) + clip(CLOTH, fill(CLOTH, "#ffffff") + pattern + folds) + line(CLOTH, INK, 3)
            + inked(slab(-66, -46, 7, 94, 3), "#a8683a") + inked(oval(-62.5, -48, 6, 6), "#f6bc44"))


def wave(y):
    return f"M-60 {y + 2} C-24 {y - 12} 20 {y + 14} 60 {y}"


SALTIRE, CROSS = "M-60 -36 L60 38 M-60 40 L60 -38", wave(0) + "M0 -50V50"
RUSSIAN = line(wave(0), "#2456c0", 25) + line(wave(29), "#e0342e", 33)
BRITISH = (fill(CLOTH, "#23408e") + line(SALTIRE, "#ffffff", 14) + line(SALTIRE, "#d8283a", 5) + line(CROSS, "#ffffff", 24)
           + line(CROSS, "#d8283a", 14))
CHOSEN = slab(-82, -64, 164, 148, 18)
declare("Flag_spr", [fill(CHOSEN, "#9cdc44", 0.4) + line(CHOSEN, "#3f9a2c", 3), flag(RUSSIAN), flag(BRITISH)],
        (-88, -70, 176, 160), box(-66, -48, 128, 96))

declare("Round_button_spr", [button("#2c62c0", at(0, 0, sprite("friends"), 0.7)), button("#1f8ca8", at(0, 0, sprite("chart"), 0.7)),
                             button("#1f8ca8", at(0, 0, sprite("hourglass"), 0.7)),
                             button("#1f8ca8", at(0, 2, sprite("chest"), 0.7))], centred(76), circle(26))
declare("Popper_spr", sprite("popper"), centred(80))
declare("Bubble_spr", fill(oval(0, 0, 10, 10), "#a6ebf8", 0.3) + line(oval(0, 0, 10, 10), "#e0fbff", 1.2, 0.9)
        + line("M-6.5 -2Q-6 -6 -2 -6.8", "#ffffff", 1.8) + line("M6 3Q5 6 2 7", "#ffc2f0", 1.2, 0.8), centred(26))
