"""The main menu: a bay with a volcanic island, and the signs that swing in front of it."""
from random import Random

from _scenes import (FOAM, borrow_drawings, cloud, forest, hibiscus, leaf_fan, rays, rect, ridge, row, sand_bank, surf,
                     tall_palm, title,
                     undergrowth, vine, volcano, wash, wavelets)
from kit.drawing import INK, REST, at, blur, clip, figure, glow, group, line, oval, sprite, text
from kit.interface import inked, plank
from kit.scenery import ripple
from kit.sheet import centred, declare

borrow_drawings("levelmap")
rng = Random(3)
HORIZON = 262


def lettered(*lines):
    """Plain and lit lettering from lines of (x, y, words, size)."""
    plain = "".join(text(*each, "#fff6dc", "#40201c", 0.07) for each in lines)
    halo = blur("".join(text(*each, "#ffe060", "#ffe060", 0.3) for each in lines), 3)
    return plain, halo + "".join(text(*each, "#ffe860", "#5c1424", 0.07) for each in lines)


def rope(d):
    return line(d, INK, 5) + line(d, "#e0b878", 3) + group(line(d, "#9c6a34", 3), stroke_dasharray="0.1 5")


def nail(x, y):
    return inked(oval(x, y, 2.4, 2.4), "#b7c7d9", outline=1.2)


# Sky and sea

declare("Menu_back", wash(rect(-4, -4, 808, 284), "#2a9ce0", "#6fd0f0", "#c8f0ec", "#fff0c0")
        + glow(215, 150, 300, 220, "#fffbd8", 0.85) + glow(215, 150, 60, 60, "#ffffff", 1, 0.35), (-4, -4, 808, 284),
        zoom=1)
declare("Menu_img57", rays(-145, -30, 420, 16, "#fffbe0", 0.75), (-400, -200, 800, 300), zoom=1)
declare("Menu_img58", [at(40, 150, cloud(rng, 200)) + at(110, 186, cloud(rng, 110)),
                       at(70, -8, cloud(rng, 150)) + at(-80, 168, cloud(rng, 230))
                       + at(-120, 92, sprite("gull", outline=1.6), 0.6)
                       + at(-158, 112, sprite("gull", outline=1.6), 0.42, -12)], (-220, -60, 440, 290))

far_islands = (ridge(rng, -20, 200, HORIZON + 2, 44, "#6cb4c4") + ridge(rng, 520, 690, HORIZON + 2, 36, "#80c0d0")
               + ridge(rng, 640, 830, HORIZON + 4, 54, "#58a8b0"))
declare("Menu_back12", wash(rect(-4, HORIZON, 808, 232), "#7fdce0", "#2bb8d0", "#1fa8cc", "#1690c4") + far_islands
        + glow(215, HORIZON + 26, 150, 26, "#fffbd8", 0.6) + wavelets(rng, 0, HORIZON + 8, 800, 220, 90, "#0f78b0", 0.3)
        + wavelets(rng, 0, HORIZON + 8, 800, 220, 110), (-4, 190, 808, 304))
declare("Menu_back2",
        at(612, 188, sprite("ship", outline=3) + at(-6, 2, surf(rng, 56, 6, "#6cd8dc"), 1.7), 0.28, flip=True)
        + at(470, 338, ripple(0, 2, 30, 7) + sprite("turtle", outline=2.6), 0.8), (420, 120, 250, 250))

# The title, and the leaves and the ruby behind it

wreath = "".join(at(96 + side * 190, -4, leaf_fan(rng, [side * turn for turn in (132, 48, 110, 68, 90)], 58))
                 for side in (-1, 1))
declare("Menu_img56", glow(96, -8, 290, 76, "#ffffff", 0.5) + wreath, (-230, -90, 620, 170))


def jewel(x, size):
    return glow(x, 0, 38 * size, 38 * size, "#ff9cb0", 0.9) + at(x, 0, sprite("ruby"), size, 8)


declare("Menu_img55", [at(84, 10, jewel(10, 1.55) + at(-122, 0, title("Ruby", 62)) + at(128, 0, title("Trail", 62))),
                       at(86, 14, jewel(51, 0.9) + at(-93, 0, title("Рубиновая", 41))
                          + at(149, 0, title("тропа", 41)))], (-210, -60, 560, 150))

# "New game": a board on two ropes

board = (rope("M-36 4L-26 -140M58 4L4 -140")
         + "".join(plank(rng, -58 + shift, y, 138, 37, colour, 7)
                   for y, shift, colour in ((-6, 2, "#b9743a"), (29, -3, "#a8683a"), (64, 1, "#b9743a")))
         + "".join(nail(x, y) for x in (-47, 69) for y in (6, 88)))
declare("New_game_spr", at(-48, 92, leaf_fan(rng, (-150, -70, -110), 38)) + board + at(-50, 98, hibiscus(), 0.75),
        (-100, -160, 200, 300))
new_game = [lettered((11, 26, "New", 35), (11, 64, "game", 35)), lettered((11, 27, "Новая", 32), (11, 63, "игра", 34))]
declare("Menu_img111", [frame for plain, lit in new_game for frame in (lit, plain)], (-70, -10, 165, 115))
declare("Menu_img51", [at(0, 0, sprite("compass", outline=3), 0.95), sprite("rotor", outline=3)], centred(56))

# "Continue": a raft in the surf before the island

def billow(x, y, r, colour):
    return at(x, y, cloud(rng, r * 2.4, colour, "#b4a4c8"))


declare("Menu_img52", [billow(30, -38, 22, "#f8f0f8") + billow(12, -22, 17, "#f0e4f0") + billow(1, -6, 12, "#ffe0e0"),
                       glow(0, 0, 44, 32, "#ff5878", 1) + glow(0, 2, 20, 10, "#ffe9a0", 1)], (-50, -70, 120, 110),
        zoom=3)

mountain = (at(112, 44, ridge(rng, -80, 100, 0, 74, "#3f9a6c", "#19744c")) + at(-20, 44, volcano(150, 160)))
mist = at(-84, -42, cloud(rng, 74)) + at(38, -62, cloud(rng, 62))
jungle = (sand_bank(rng, 16, 14, 214, 40)
          + forest(rng, row(rng, -160, 180, -22, 17, 0.72) + row(rng, -172, 192, -8, 19, 0.8)
                   + row(rng, -165, -20, 6, 22, 0.85))
          + undergrowth(rng, -170, 180, 8, 0.6, ("lime", "green")))
declare("Menu_img7", [mountain, mist, jungle, group(line("M-200 42Q-150 62 -70 66", FOAM, 2, 0.8),
                                                    stroke_dasharray="30 9 8 12")], (-230, -170, 500, 260))

party = "".join(figure(name, x, y, REST[name], 0.56, flip) for name, x, y, flip in (
    ("doctor", -66, 2, False), ("louis", 108, -4, True), ("anna", 46, 5, True), ("jack", -12, 7, False)))
declare("Menu_img141",
        [at(-150, 2, sprite("camp-tent", outline=3), 0.62) + at(-104, 6, sprite("travel-crate", outline=3), 0.4) + party
                        + at(-196, 2, sprite("starfish", outline=1.5), 0.5),
                        group(line("M-60 34Q60 36 168 6", FOAM, 2, 0.8), stroke_dasharray="40 10 12 14")],
        (-210, -100, 390, 145))


def raft(words):
    logs = plank(rng, -138, -14, 276, 58, "#a8683a", 12)
    lashes = "".join(rope(f"M{x} -15Q{x + 3} 15 {x} 45") for x in (-124, -118, 118, 124))
    plain, lit = lettered((0, 12, words, 30 if len(words) < 9 else 28))
    return logs + lashes + plain, lit, at(0, 41, surf(rng, 148, 12, "#1a9cc8"))


declare("Continue_game_spr", [at(0, 8, part) for words in ("Continue", "Продолжить") for part in raft(words)],
        (-170, -30, 340, 110))

# "About": the airship

declare("About_game_spr", line("M-54 -54L-46 -28", INK, 5) + line("M-54 -54L-46 -28", "#c98a46", 2.6)
        + at(8, 0, sprite("envelope", outline=3.4), 0.86), (-110, -70, 230, 130))
about = [lettered((16, -1, "About", 27)), lettered((16, -1, "Об игре", 24))]
declare("Menu_img121", [frame for plain, lit in about for frame in (lit, plain)], (-60, -32, 150, 64))
declare("Menu_img53", line("M-16 -66L-12 -16M46 -66L42 -20", "#4e2e20", 1.5)
        + at(16, -37, sprite("captain-bust", outline=6), 0.3)
        + at(14, -18, sprite("gondola", outline=4), 0.76), (-40, -80, 100, 94))

# The palm at the right, the shark and the foreground

declare("Exit_game_spr", at(62, 20, tall_palm(rng, 8, 150, 80)) + at(8, -8, sprite("monkey"), 0.7, flip=True),
        (-90, -250, 260, 290))
declare("Menu_img54", at(30, 10, leaf_fan(rng, (-10, 62, 14, 84, 38), 108))
        + at(130, 20, leaf_fan(rng, (-40, 70, 40, -8, 16), 66))
        + at(66, -40, hibiscus("#ffa84a"), 0.9), (-40, -120, 260, 130))

water_line = "M-100 -100H100V3H-100Z"
declare("Menu_shark_spr",
        [at(14, 0, clip(water_line, sprite("shark", outline=3.6)), 0.82), at(14, 0, surf(rng, 58, 10, "#1ea4ca"))],
        (-70, -70, 160, 100))

bough = inked("M-30 34 Q50 62 104 42 Q126 32 138 20 Q132 44 110 56 Q50 84 -30 66Z", "#8f5e38",
              line("M-10 52Q50 70 110 54M20 52Q50 60 80 56", "#5e3420", 1.2, 0.7))
canopy = ("".join(vine(rng, x, 40, length) for x, length in ((-8, 230), (12, 150), (768, 90), (742, 50))) + bough
          + at(-24, 14, leaf_fan(rng, (176, 84, 150, 104, 128), 104))
          + at(60, -8, leaf_fan(rng, (215, 110, 180, 145), 60))
          + at(790, 0, leaf_fan(rng, (186, 268, 212, 240), 76)) + at(24, 44, hibiscus(), 0.9))
shore = at(-30, 500, leaf_fan(rng, (2, 84, 24, 64, 44), 112))
declare("Menu_front", [canopy, shore], (-40, -10, 840, 520))
