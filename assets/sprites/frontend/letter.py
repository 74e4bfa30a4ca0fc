"""The intro's logo and its letter: the desk, the pen, the pictures on the pages and the envelope."""
import math
from random import Random

from _scenes import cloud, forest, leaf_fan, rays, rect, ridge, row, sand_bank, surf, title, volcano, wash, wavelets
from kit.drawing import (INK, SHADOW, at, aura, between, blob, blur, clip, fill, form, glow, graded, group, line, oval,
                         polyline, sprite)
from kit.interface import inked, plank, slab
from kit.scenery import grain
from kit.sheet import centred, declare

rng = Random(4)

emblem = (rays(0, -50, 300, 18, "#e81c4c", 0.5) + glow(0, -50, 190, 170, "#9c0c40", 0.9)
          + "".join(at(side * 26, -22, leaf_fan(rng, [side * turn for turn in (102, 30, 78, 54)], 118))
                    for side in (-1, 1))
          + glow(0, -56, 100, 100, "#ff9cb0", 0.9) + at(0, -54, sprite("ruby", outline=3), 3.3)
          + "".join(at(x, y, sprite("sparkle"), size)
                    for x, y, size in ((88, -128, 1.3), (-112, -132, 0.9), (66, -160, 0.6))))
declare("Logo_spr", [emblem + at(0, 84, title("Ruby Trail", 76)), emblem + at(0, 84, title("Рубиновая тропа", 58))],
        centred(640, 480), zoom=1.6)


def torn(half_width, half_height):
    corners = [(-half_width, -half_height), (half_width, -half_height), (half_width, half_height),
               (-half_width, half_height)]
    edge = [between(p, q, i / 26) for p, q in zip(corners, corners[1:] + corners[:1]) for i in range(26)]
    return polyline([(x + rng.uniform(-1, 1), y + rng.uniform(-1, 1)) for x, y in edge]) + "Z"


def paper(sheet, light="#fff6d8", dark="#f4dca8"):
    stains = blur(line(sheet, "#c0843c", 18, 0.45), 8) + grain(0.03, 0.08, "0 0 0 0 .6  0 0 0 0 .35  0 0 0 0 .1", sheet)
    return graded(sheet, light, dark) + clip(sheet, stains) + line(sheet, "#7c4820", 1.1)


# The desk

chart = (paper(torn(150, 110), "#d8e4c4", "#b8ccac")
         + line("".join(f"M{x} -110V110" for x in range(-120, 150, 40))
                + "".join(f"M-150 {y}H150" for y in range(-90, 110, 40)), "#6c8c7c", 0.7, 0.5)
         + "".join(form(blob(rng, x, y, 26, 17, 9, 0.25), "#d9b878", pen=0.8)
                   for x, y in ((-100, 60), (-30, 76), (60, 70), (112, 10), (104, -64))))
chain = group(line("M99 92C80 40 20 70 30 20S-10 0 -10 0", "#e0a838", 4), stroke_dasharray="4 5")
boards = "".join(plank(rng, -10, 82 * i - 6, 820, 82, colour, 2)
                 for i, colour in enumerate(("#7c4828", "#86502c", "#74422a") * 2))
papers = (at(690, 390, at(4, 6, fill(rect(-150, -110, 300, 220), INK, 0.3)) + chart, turn=-14)
          + at(436, 246, fill(rect(-255, -168, 510, 336), INK, 0.35))
          + at(430, 240, paper(torn(253, 166), "#ecd8a8", "#dcc088"), turn=2))
watch = chain + glow(106, 170, 60, 58, INK, 0.6, 0.6) + at(99, 160, sprite("pocket-watch", outline=3))
ink = (fill(blob(rng, 140, 410, 13, 7, 9, 0.4) + oval(160, 416, 3, 2), "#1c2450", 0.8)
       + glow(100, 380, 52, 24, INK, 0.6, 0.5) + at(90, 330, sprite("inkwell", outline=3)))
candle = (glow(732, 206, 46, 22, INK, 0.6, 0.5) + at(722, 196, sprite("candle", outline=3))
          + glow(722, 122, 150, 150, "#ffd870", 0.4))
keepsakes = (glow(718, 288, 22, 12, INK, 0.6) + at(714, 276, sprite("ruby"), 0.7, 18)
             + at(150, 262, sprite("compass", outline=3), 0.8, -24))
declare("Intro_desk_spr", boards + papers + watch + ink + candle + keepsakes, (0, 0, 800, 480))
declare("Intro_second_arrow_spr", line("M-8 0H31", "#c8283e", 1.4) + inked(oval(0, 0, 2.6, 2.6), "#f6bc44", outline=1),
        (-12, -6, 48, 12), zoom=3)
declare("Letter_paper_spr", paper(torn(254, 167)), centred(514, 340))
declare("Letter_shadow_spr",
        '<linearGradient id="fold"><stop stop-color="#2b1620"/><stop offset="1" stop-color="#2b1620" stop-opacity="0"/>'
        "</linearGradient>" + fill(rect(0, 0, 64, 64), "url(#fold)"), (0, 0, 64, 64))
declare("Hand_writing_spr",
        [sprite("quill", outline=2.6), blur(group(at(0, 0, aura("quill", None, 8, INK), turn=24), opacity=0.3), 2.5)],
        (-12, -186, 210, 200))


# The pictures on the pages

# A picture's sea ends this far below the letter's centre, above the next-page marker, which the letter shows at the
# sheet's lower right: the arrow stands on the parchment, not on the water. What floats in the picture stays above it.
PICTURE_TOP, PICTURE_BOTTOM = -14, 96
ISLAND_SIZE = 0.85  # of the beacon's island, so that it stands on that shallow sea with its light clear of the text


def seascape(half, top, horizon, bottom, sky, sea):
    """A watercolour of sky and sea with a brushed edge."""
    edge = "".join(slab(-half + rng.uniform(0, 16), y, 2 * half - rng.uniform(10, 30), (bottom - top) / 5, 12)
                   for y in (top + (bottom - top) * i * 0.16 for i in range(6)))
    return clip(edge, wash(rect(-half, top, 2 * half, horizon - top), *sky)
                + wash(rect(-half, horizon, 2 * half, bottom - horizon), *sea)
                + wavelets(rng, -half, horizon + 4, 2 * half, bottom - horizon, 46))


night = seascape(215, PICTURE_TOP, 48, PICTURE_BOTTOM, ("#2c3f7c", "#7c64a8", "#f0a098"), ("#3f6cb8", "#24488c"))
far = "".join(ridge(rng, x, x + width, 50, 17, "#3c5c84") for x, width in ((-200, 70), (-122, 60), (80, 56), (140, 62)))
declare("Letter_islands_spr", night + far + at(-150, 28, sprite("airship", outline=4), 0.21, 12),
        (-220, -20, 440, 122), zoom=2.4)
declare("Menu_back22", at(0, 0, seascape(215, PICTURE_TOP, 44, PICTURE_BOTTOM, ("#6fd0f0", "#e8f8e0"),
                                         ("#6fe0d0", "#2bb8d0")), 2),
        (-440, -40, 880, 244), zoom=1.2)
declare("Cloud_spr", [at(0, 36, cloud(rng, 80)), at(0, 48, cloud(rng, 60))], (-50, 0, 100, 70))

island = (sand_bank(rng, 0, 6, 140, 18) + at(-30, 0, volcano(100, 120))
          + forest(rng, row(rng, -116, 120, 10, 20, 0.85)))


def beacon(frame):
    pulse = 1 + 0.16 * math.sin(frame * math.tau / 6)
    return (island + at(66, -8, sprite("beacon", outline=2.4), 1.15)
            + at(66, -122, rays(0, 0, 84 * pulse, 8, "#ff6078", 0.9), turn=frame * 7.5)
            + glow(66, -122, 46 * pulse, 46 * pulse, "#ffd0d4", 0.9) + at(66, -122, sprite("ruby"), 0.9))


def dark_beacon(frame):
    rises = [(puff + frame / 6) / 3 for puff in range(3)]
    smoke = "".join(group(at(-30 + 34 * rise, -124 - 62 * rise, cloud(Random(1), 30 + 40 * rise, "#a898b4", "#7c688c")),
                          opacity=round(1 - rise ** 3, 2)) for rise in rises)
    return island + smoke + at(66, -8, sprite("beacon", outline=2.4), 1.15, 7)


declare("Letter_beacon_spr", [at(0, 0, beacon(frame), ISLAND_SIZE) for frame in range(6)], (-140, -185, 280, 220),
        zoom=1.2)
declare("Menu_img4", [at(0, 0, dark_beacon(frame), ISLAND_SIZE) for frame in range(6)], (-140, -185, 280, 220),
        zoom=1.2)


def snapshot(sky, ground, subject, half=96):
    """A little picture pasted on the page."""
    window = rect(-half + 8, -76, 2 * half - 16, 144)
    return (at(3, 4, fill(rect(-half, -84, 2 * half, 168), INK, 0.25))
            + inked(rect(-half, -84, 2 * half, 168), "#fffaf0", outline=1.4)
            + clip(window, wash(window, *sky) + fill(oval(0, 72, 150, 34), ground) + subject))


shards = "".join(at(x, y, sprite("ruby"), 0.4, x) for x, y in ((-58, -34), (-30, -58), (32, -56), (60, -28), (2, -48)))
thicket = forest(rng, row(rng, -90, 90, 34, 24, 1.3))
declare("Menu_img8", at(0, 0, snapshot(("#5c3468", "#ff9a6c"), "#2f8f3c", rays(0, -20, 130, 12, "#ffe060", 0.9)
                                       + at(0, 62, volcano(84, 82)) + shards), 1.25),
        centred(260, 230), zoom=1.2)
declare("Menu_img9", snapshot(("#6fd0f0", "#e8f8e0"), "#e6bb70", thicket + at(-18, 60, sprite("hyena"), 0.86)
                              + at(66, 52, sprite("ruby"), 0.6, 14)),
        centred(210, 184), zoom=1.6)
declare("Menu_img9_2", at(0, 0, snapshot(("#1c2450", "#3f6cb8"), "#24488c", at(52, -48, sprite("sparkle"))
                                         + at(-56, -30, sprite("sparkle"), 0.6)
                                         + at(0, 46, sprite("canoe"), 1.3, -6)
                                         + at(0, 46, surf(rng, 84, 24, "#24488c"))), 1.5), centred(310, 270), zoom=1)
# The letter sails the ship from low in the picture: her origin lies below her wake, so that she floats on the sea.
declare("Menu_img3", at(0, -45, sprite("ship", outline=4) + at(-6, 3, surf(rng, 58, 6, "#48ccd0"), 1.7), 0.9),
        (-120, -215, 250, 210), zoom=1.2)
# The airship hangs far below its origin, and the letter scales it up as it climbs: the larger it grows, the lower it
# hangs, so that it keeps as far below the fourth page's text at the top of its flight as the pictures keep at rest.
declare("Menu_img1", at(0, 159, sprite("airship", outline=4), 0.44), (-60, 83, 120, 82))


# The envelope lies at a slant.

BODY = slab(-100, -72, 200, 144, 6)
TINT = "#e8c890"
back = (at(5, 6, fill(BODY, INK, 0.3)) + inked("M-100 -70 L-10 -138 Q0 -144 10 -138 L100 -70Z", "#d9b478", outline=2)
        + inked(BODY, "#b98a54", outline=2))
front = (inked("M-100 -68 L0 8 L100 -68 L100 66 Q100 72 94 72 L-94 72 Q-100 72 -100 66Z", TINT, outline=2)
         + line("M-98 70L-24 -10M98 70L24 -10", "#9c6a34", 1.2))
note = inked(rect(-86, -104, 172, 130), "#fff6d8",
             line("".join(f"M-66 {y}q12 -4 24 0t24 0t24 0t24 0t24 0" for y in (-82, -64, -46, -28)), "#7c4820", 1.2,
                  0.7), outline=1.4)
flap = inked("M-100 -68 Q-100 -72 -94 -72 L94 -72 Q100 -72 100 -68 L26 14 Q16 22 6 16Z", "#f0d6a4", outline=1.6)
tucked = clip(rect(-100, -70, 200, 140), at(0, 40, note))
seal = sprite("wax-seal", outline=2.4)


def slanted(picture):
    return at(0, 0, picture, turn=-30)


closed = slanted(inked(BODY, TINT, outline=2) + front + flap)
declare("Letter_spr", [slanted(back), slanted(front), slanted(back + tucked + front), closed, closed
                       + at(20, 0, seal, 0.98)], centred(270, 290))
declare("Letter_seal_spr", at(0, 0, seal, 1.3), centred(70))
thumb = at(-52, 74, sprite("postman-thumb", outline=0))
declare("Intro_hand_spr", [at(-52, 74, sprite("postman-arm", outline=3)) + at(0, 0, closed, 0.8) + thumb,
                           at(0, 0, slanted(back + note + front), 0.8) + thumb], (-260, -125, 380, 410))
declare("Letter_flash", glow(0, 0, 60, 60, "#fff3a0", 0.9) + rays(0, 0, 110, 10, "#ffffff", 1)
        + at(0, 0, sprite("sparkle"), 4), centred(224), zoom=1.5)

declare("Intro_caption_spr", glow(400, -112, 520, 26, SHADOW, 0.5) + at(400, -52, paper(torn(420, 70))),
        (0, -140, 800, 140))
declare("Intro_next_spr", at(14, 4, sprite("arrow", outline=3.6, tint="#62bf32"), 0.9), centred(80, 56))
