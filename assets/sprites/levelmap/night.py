"""The forest by moonlight, and the lights in it."""
from random import Random

from kit.drawing import at, fill, glow, line, new_id, oval
from kit.scenery import tuft
from kit.sheet import centred, declare
from levelmap._plants import TREE_AREA, trees
from levelmap._tiles import TILE, TILE_AREA, mottle, strewn


def moonlit(body):
    name = new_id()
    return (f'<filter id="{name}" color-interpolation-filters="sRGB"><feColorMatrix values="'
            '.09 .09 0 0 .008  .06 .22 .03 0 .025  .06 .24 .12 0 .125  0 0 0 1 0"/></filter>'
            f'<g filter="url(#{name})">{body}</g>')


def falloff(rx, ry, colour, *stops, x=0, y=0):
    """An ellipse whose opacity follows (share of the radius, opacity) stops."""
    name = new_id()
    marks = "".join(f'<stop offset="{share}" stop-color="{colour}" stop-opacity="{opacity}"/>' for share, opacity in stops)
    return f'<radialGradient id="{name}">{marks}</radialGradient>' + fill(oval(x, y, rx, ry), f"url(#{name})")


def night_ground():
    rng = Random(4)
    # Paler than the trees by moonlight, so that paths, clearings and water still show between them.
    return (fill(TILE, "#2e4678") + mottle(rng, 50, ("#3a5490", "#253c6c", "#31508a"), 0.5)
            + strewn(rng, 260, lambda: tuft(rng, 0, 0, rng.choice(("#4260a0", "#1c2c5c")), 4)))


def downpour():
    rng = Random(9)
    return strewn(rng, 46, lambda: at(0, 0, line("M2 -8L-2 8", "#d8f0ff", 0.8, rng.uniform(0.25, 0.6)), rng.uniform(0.6, 1.2)), 12)


def vignette(colour, opacity):
    return falloff(290, 180, colour, (0.5, 0), (0.75, opacity * 0.4), (1, opacity), x=200, y=120)


declare("Night_tree_spr", [moonlit(tree) for tree in trees()], TREE_AREA)
declare("Night_texture", night_ground(), TILE_AREA, tiled=True)
declare("Downpour_spr", downpour(), TILE_AREA)
declare("Light_spr", falloff(62, 62, "#ffffff", (0, 1), (0.55, 1), (0.72, 0.8), (0.88, 0.28), (1, 0)), centred(124))
declare("Glow_spr", falloff(56, 56, "#ffffff", (0, 1), (0.35, 0.8), (0.7, 0.3), (1, 0)), centred(112))
declare("Firefly_spr", glow(0, 0, 6, 6, "#80ffc8", 0.55) + fill(oval(0, 0, 0.9, 0.9), "#e0fff0"), centred(16))

# Darkens the corners of a picture: frame 0 at night, frame 1 by lamplight.
declare("Intro_glow_spr", [vignette("#040824", 0.6), vignette("#2b1206", 0.7)], (0, 0, 400, 240), zoom=1)
