"""The bar across the top of the world map, the library and the shop, with its buttons and its frame."""
from random import Random

from _scenes import cloud, leaf_fan, rays, rect, ridge, volcano, wash
from kit.drawing import DRAWINGS, INK, SHADOW, at, clip, fill, glow, group, line, oval, sprite
from kit.interface import button, inked, plank, slab
from kit.sheet import box, centred, declare

rng = Random(5)

# The bar is drawn 1.1 times this size, with its origin 62 below the top of the view.
FACE = slab(-104, -52, 208, 57, 14)
vista = (wash(rect(-104, -52, 208, 36), "#8cd8f0", "#fff6c8") + at(-34, -40, cloud(rng, 30))
         + wash(rect(-104, -18, 208, 24), "#58d0d8", "#2bb8d0")
         + ridge(rng, 24, 112, -17, 11, "#58a8a0") + at(-70, -14, volcano(34, 30))
         + wash(oval(0, 9, 96, 19), "#f4d898", "#e6bb70"))
board = (glow(2, -16, 150, 46, SHADOW, 0.5, 0.5)
         + "".join(at(side * 104, -34, leaf_fan(rng, [side * turn for turn in (140, 62, 102)], 36)) for side in (-1, 1))
         + plank(rng, -112, -66, 224, 78, "#9c5e34", 16) + wash(FACE, "#fdf0c8", "#f8e4b0")
         + clip(FACE, group(vista, opacity=0.5)) + line(FACE, "#6e3b22", 1.2))
pages = [clip(FACE, glow(x, -22, 70, 50, "#ffd23c", 1, 0.3)) + at(x, -14, sprite("open-book", outline=3), 0.55)
         for x in (-72, -44, 44)]
trim = line(FACE, INK, 4.6) + line(FACE, "#f6bc44", 2.6) + at(-0.4, -0.5, line(FACE, "#fff3b0", 0.8))
declare("English_box_spr", [board, *pages, trim], (-160, -70, 320, 104), box(-112, -66, 224, 78), zoom=2.2)


def halo(colour):
    return glow(0, 0, 50, 50, colour, 1, 0.5) + rays(0, 0, 52, 12, "#ffffff", 1)


tick = sprite("tick", outline=3)
declare("Icons3_spr", [line(DRAWINGS["tick"][0].get("d"), INK, 3), tick,
                       button("#1f8ca8", at(0, 0, sprite("stall", outline=3.4), 0.84), 33),
                       button("#2e9c58", at(0, 0, sprite("open-book", outline=3.4), 0.86), 33),
                       halo("#ff7890"), halo("#ffe860")], centred(108))


def top_frame():
    """A beam along the top of the view."""
    shade = "".join(fill(rect(0, 0, 800, 16 + 2 * i), SHADOW, 0.06) for i in range(6))
    nails = "".join(inked(oval(x, 7, 2, 2), "#b7c7d9", outline=1) for x in (130, 230, 570, 670))
    return shade + plank(rng, -8, -8, 816, 23, "#a8683a") + nails


def cornice():
    """The head of the bookcase. Books and shelves slide out of sight behind it."""
    shade = "".join(fill(rect(0, 0, 800, 101 + 2 * i), INK, 0.09) for i in range(6))
    teeth = "".join(inked(slab(x, 80, 11, 10, 2), "#c98a46", pen=0.5, outline=1.2) for x in range(4, 800, 20))
    sprig = "".join(at(x, 0, inked("M0 0 Q8 -13 24 -12 Q18 2 0 0Z", "#d9a044", pen=0.5, outline=1.2)
                       + inked("M0 0 Q8 13 24 12 Q18 -2 0 0Z", "#c08838", pen=0.5, outline=1.2)) for x in (76, 57, 38, 19, 0))
    panel = inked(slab(-8, -20, 118, 40, 8), "#5e3420", sprig, outline=1.6)
    return (shade + plank(rng, -8, -8, 816, 104, "#7c4426") + at(232, 39, panel, flip=True) + at(568, 39, panel) + teeth
            + plank(rng, -8, 74, 816, 7, "#a8683a") + plank(rng, -8, 91, 816, 9, "#b9743a") + plank(rng, -8, -8, 816, 20, "#a8683a"))


declare("Skill_top_spr", [top_frame(), cornice()], (0, 0, 800, 114))

ribbon = inked("M-110 -6 L-38 -6 L-38 112 L-74 94 L-110 112Z", "#b8282e",
               line("M-103 -6V101M-45 -6V101", "#ffcb3d", 1.6))
declare("Library_mark", glow(-70, 56, 56, 76, SHADOW, 0.4) + ribbon, (-130, -8, 120, 145))

pane = slab(4, 12, 792, 130, 8)
streaks = "".join(f"M{x} 142l60 -130h{width}l-60 130Z"
                  for x, width in ((50, 34), (96, 10), (290, 16), (560, 40), (612, 12)))
declare("Library_glass", fill(pane, "#a8e0f0", 0.36) + clip(pane, fill(streaks, "#ffffff", 0.2)) + line(pane, INK, 5)
        + line(pane, "#d9a044", 2.8), (0, 6, 800, 142), zoom=1.5)
declare("Lock_spr", sprite("shelf-lock", outline=3), (-40, -48, 80, 76))

tag = slab(-34, -11, 68, 22, 9)
declare("Price_spr", [inked(tag, "#fdf0c8", outline=2),
                      inked(tag, "#ffe27a", outline=2) + at(0, -1, sprite("open-book", outline=3), 0.42),
                      at(0, 0, sprite("arrow", outline=3, tint="#62bf32"), 0.95)], centred(76, 48))

declare("Discount_notice_spr",
        inked("M-76 -21 L78 -21 Q86 -21 86 -13 L86 15 Q86 23 78 23 L-76 23 Q-84 23 -84 15 L-84 9 L-100 2 L-84 -5 "
                                     "L-84 -13 Q-84 -21 -76 -21Z", "#fdf0c8", outline=2.2), (-104, -24, 194, 50))
