"""The tutorial's pictures: each darkens the frozen scene and shows, in a framed window, the one thing its page teaches.

Frame 0 only darkens, and the frames that no page shows are empty. The page's speech box stands where the window leaves
room for it.
"""
import math
import random

from dialogs._parts import framed
from frontend._scenes import borrow_drawings, shadow
from kit.drawing import (INK, REST, SHADOW, at, blob, clip, darker, fill, figure, glow, graded, group, line, oval,
                         polyline, smooth, sprite)
from kit.interface import inked, slab
from kit.scenery import VIEW, flower, grain, reeds, tuft
from kit.sheet import declare

borrow_drawings("heroes", "levelmap", "creatures")
rng = random.Random(12)

DIM = fill(VIEW, "#071c28", 0.5)
DIMMER = (DIM + '<radialGradient id="lesson-dim"><stop offset=".5" stop-color="#071c28" stop-opacity="0"/>'
          '<stop offset="1" stop-color="#071c28" stop-opacity=".45"/></radialGradient>'
          + fill(oval(400, 240, 520, 330), "url(#lesson-dim)"))
GRASS = ("#8cc44a", "#5f9c34")
ROAD, ROAD_EDGE, ZONE = "#e6bb70", "#b07c3c", "#fbe6ac"


# Where each picture's window stands (left, top, width, height). The speech box of a page that shows the picture
# stands beside its window with a clear margin, as the game's tests hold them.
WINDOWS = {
    "climbers": (335, 75, 420, 330),
    "hyena_ring": (10, 100, 348, 300),
    "collide": (40, 185, 420, 270),
    "shaman": (40, 70, 380, 360),
    "crocodile": (60, 45, 404, 234),
    "bees": (20, 10, 760, 126),
    "boar": (409, 35, 376, 280),
    "monkey": (274, 40, 480, 320),
    "howling": (350, 190, 412, 260),
    "deer_caught": (80, 205, 440, 250),
    "ruby_meter": (70, 190, 460, 260),
}


def window(name, scene, ground=GRASS):
    """A gold-rimmed window onto a patch of jungle; the scene is drawn around the window's centre."""
    x, y, width, height = WINDOWS[name]
    cx, cy = x + width / 2, y + height / 2
    field = slab(x + 5, y + 5, width - 10, height - 10, 12)
    tufts = "".join(tuft(rng, rng.uniform(x, x + width), rng.uniform(y, y + height), "#4f8f2c", 9) for _ in range(18))
    inside = (graded(field, *ground, slant=0.2) + at(0, 0, grain(0.05, 0.12)) + tufts + at(cx, cy, scene)
              + line(field, "#ffffff", 10, 0.08))
    return (glow(cx + 6, cy + 10, width * 0.55, height * 0.55, SHADOW, 0.6, 0.6) + inked(slab(x, y, width, height, 16), "#f6bc44")
            + clip(field, inside) + line(field, "#5e3014", 1.6))


def road(*points, width=16):
    d = smooth(points) if len(points) > 2 else polyline(points)
    return line(d, ROAD_EDGE, width + 4) + line(d, ROAD, width) + line(d, "#fbe6ac", width * 0.3, 0.7)


def zone(x, y, size=1.0):
    ground = blob(rng, x, y, 34 * size, 22 * size, 10, 0.06)
    return line(ground, ROAD_EDGE, 3) + fill(ground, ZONE)


def hero(name, x, y, scale=0.55, pose=None, flip=False):
    return figure(name, x, y, pose or REST[name], scale, flip=flip)


def beast(name, x, y, scale, flip=False, pose=None):
    return shadow(x, y, 80 * scale) + at(x, y, sprite(name, pose, 6), scale, flip=flip)


def tick(x, y, scale=1.0):
    return at(x, y, glow(0, 0, 20, 20, "#ffffff", 0.7, 0.4) + at(0, 0, sprite("tick", outline=4), 1.2), scale)


def cross(x, y, scale=1.0):
    d = "M-11 -11L11 11M11 -11L-11 11"
    return at(x, y, glow(0, 0, 20, 20, "#ffffff", 0.6, 0.4) + line(d, INK, 10) + line(d, "#e8402e", 6), scale)


def bolt(x, y, scale=1.0, colour="#ffe860"):
    d = "M3 -18 L-10 2 L-1 3 L-5 19 L11 -3 L2 -3Z"
    return at(x, y, glow(0, 0, 26, 26, colour, 0.8, 0.3) + inked(d, colour), scale)


def burst(x, y, size):
    """The dust of a fight."""
    puffs = "".join(fill(oval(x + size * math.cos(a), y + size * 0.6 * math.sin(a), size * 0.55, size * 0.45),
                         "#f4e4c0", 0.85) for a in (i * math.tau / 9 for i in range(9)))
    return glow(x, y, size * 1.6, size, "#fff2c0", 0.6) + puffs + bolt(x - size * 0.3, y - size * 0.2, size / 30)


def arrow_head(x1, y1, x2, y2):
    """The corners of the head, whose point reaches 14 beyond (x2, y2)."""
    angle = math.atan2(y2 - y1, x2 - x1)
    return [(x2 + 14 * math.cos(angle + a), y2 + 14 * math.sin(angle + a)) for a in (2.5, 0, -2.5)]


def arrow(x1, y1, x2, y2, colour="#ffe860", width=6):
    angle = math.atan2(y2 - y1, x2 - x1)
    head = polyline(arrow_head(x1, y1, x2, y2)) + "Z"
    shaft = f"M{x1} {y1}L{x2 - 8 * math.cos(angle)} {y2 - 8 * math.sin(angle)}"
    return (line(shaft, INK, width + 4) + line(head, INK, 4) + line(shaft, colour, width) + fill(head, colour))


def arrow_area(x1, y1, x2, y2, width=6):
    """The box around an arrow's ink, outline and point included."""
    points = [(x1, y1), *arrow_head(x1, y1, x2, y2)]
    reach = width / 2 + 2
    left, top = min(x for x, _ in points) - reach, min(y for _, y in points) - reach
    return left, top, max(x for x, _ in points) + reach - left, max(y for _, y in points) + reach - top


def dots(points, colour="#ffe860"):
    return "".join(fill(oval(x, y, 4, 4), INK) + fill(oval(x, y, 2.6, 2.6), colour) for x, y in points)


def swamp(x, y, scale=1.0):
    pool = blob(rng, 0, 0, 46, 20, 12, 0.1)
    return at(x, y, line(pool, "#2e1e38", 4) + graded(pool, "#6c4a7c", "#3c2848") + fill(oval(-12, -4, 14, 4), "#b4cc44", 0.6)
              + reeds(rng, -30, 4) + reeds(rng, 28, -2) + at(8, 4, sprite("snag", outline=6), 0.5), scale)


def river(x, width, height, turn=0):
    """Water running down the window."""
    d = f"M{x - width / 2} {-height}C{x - width / 2 + turn} 0 {x - width / 2 - turn} 0 {x - width / 2} {height}" \
        f"H{x + width / 2}C{x + width / 2 - turn} 0 {x + width / 2 + turn} 0 {x + width / 2} {-height}Z"
    return line(d, "#e6bb70", 6) + graded(d, "#6fe0d0", "#2bb8d0", "#1690c4", slant=0)


def rock(x, y, scale=1.0):
    return shadow(x, y + 10 * scale, 30 * scale) + at(x, y + 12 * scale, sprite("rock", outline=6), 0.55 * scale)


def rubies(x, y, count=1, scale=0.7):
    return "".join(glow(x + 16 * i, y, 18, 18, "#ff6078", 0.5) + at(x + 16 * i, y, sprite("ruby"), scale) for i in range(count))


def climbers(first, second, passes_rock):
    """Two heroes of a kind, at a rock and at a swamp: one of them is for them."""
    scene = (road((-190, -70), (190, -70)) + road((-190, 70), (190, 70)) + rock(10, -80) + swamp(10, 70)
             + hero(first, -110, -50, 0.5) + hero(second, -110, 90, 0.5))
    marks = (tick(120, -120), cross(120, 40)) if passes_rock else (cross(120, -120), tick(120, 40))
    return window("climbers", scene + "".join(marks))


def hyena_ring():
    ring = oval(0, 0, 100, 80)
    scene = (line(ring, ROAD_EDGE, 20) + line(ring, ROAD, 16) + road((100, 0), (150, 0)) + zone(150, 0, 0.8)
             + "".join(zone(100 * math.cos(a), 80 * math.sin(a), 0.8) for a in (0, 1.57, 3.14, 4.71))
             + group(line(oval(0, 0, 100, 80), "#ffe860", 4), stroke_dasharray="4 14")
             + arrow(-60, -72, 10, -82) + beast("hyena", -30, 80, 0.3, flip=True) + hero("jack", 140, 10, 0.45))
    return window("hyena_ring", at(-18, 0, scene))


def collide():
    scene = (road((-220, 40), (220, 40)) + zone(-150, 40) + zone(150, 40) + hero("jack", -50, 50, 0.6)
             + beast("hyena", 55, 50, 0.36, flip=True) + burst(0, -10, 34) + cross(0, -95, 0.9))
    return window("collide", scene)


def shaman():
    cloud = "".join(fill(oval(x, y, r, r * 0.7), "#5c5c78") for x, y, r in ((-40, -110, 40), (0, -125, 48), (44, -108, 38)))
    rain = "".join(line(f"M{x} -80l-6 22", "#9ce4ff", 2.4, 0.8) for x in range(-60, 70, 18))
    scene = (road((-200, 60), (200, 60)) + zone(60, 60) + at(-80, 40, sprite("hut", outline=5), 0.75) + cloud + rain
             + bolt(10, -60, 1.4) + hero("anna", 90, 70, 0.5, flip=True) + at(150, 70, sprite("shovel", outline=5), 0.4))
    return window("shaman", scene)


def crocodile():
    scene = (river(0, 120, 200, 20) + road((-240, 20), (240, 20)) + zone(-140, 20) + zone(140, 20)
             + at(0, 30, sprite("swimming-crocodile", outline=6), 0.5) + hero("louis", -138, 30, 0.5)
             + cross(0, -60, 0.9) + dots([(-100, -20), (-60, -40), (-20, -50)]))
    return window("crocodile", scene)


def bees():
    path = [(-300, 20), (-200, -20), (-80, 30), (40, -20), (160, 10)]
    scene = (road((-380, 60), (380, 60)) + at(-300, 30, sprite("hive", outline=5, comb="#f6bc44"), 0.6)
             + group(line(smooth(path), "#ffe860", 3), stroke_dasharray="6 10")
             + "".join(at(x, y - 10, sprite("bee", outline=5), 0.35) for x, y in path[1:4])
             + hero("doctor", 230, 70, 0.42) + bolt(255, -20, 0.8) + zone(230, 60, 0.7))
    return window("bees", scene)


def boar():
    scene = (road((-230, 40), (230, 40)) + zone(-140, 40) + zone(142, 40) + beast("boar", -10, 55, 0.4)
             + "".join(line(f"M{-80 - i * 16} {20 + i * 10}h-40", "#fff6dc", 4, 0.7) for i in range(3))
             + hero("jack", 136, 50, 0.45, flip=True) + cross(136, -50, 0.8) + arrow(44, 5, 90, 5))
    return window("boar", scene)


def monkey():
    scene = (road((-250, 60), (250, 60)) + road((0, -130), (0, 130)) + zone(0, 60) + zone(-180, 60)
             + at(70, -30, sprite("leaping-monkey", outline=6), 0.5) + rubies(95, -70, 1, 0.6)
             + hero("anna", 0, 70, 0.5) + arrow(130, -40, 40, 20) + tick(-80, -60))
    return window("monkey", scene)


def howling():
    zones = [(-150, 60), (-30, -10), (90, 50), (190, -30)]
    scene = ("".join(road(a, b, width=14) for a, b in zip(zones, zones[1:])) + "".join(zone(x, y, 0.7) for x, y in zones)
             + beast("hyena", -150, 75, 0.32) + "".join(line(oval(-120, 20, r, r * 0.7), "#ffe860", 3, 0.6 - r / 200)
                                                        for r in (20, 36, 52))
             + "".join(at(x, y - 30, glow(0, 0, 18, 18, "#ffe860", 0.8) + fill(oval(0, 0, 8, 8), "#ffe860"))
                       for x, y in zones[1:]))
    return window("howling", at(-20, 0, scene))


def deer_caught():
    meadow = (inked(blob(rng, 0, 40, 120, 50, 14, 0.08), "#5fb844")
              + "".join(flower(rng.uniform(-90, 90), rng.uniform(20, 70), c, 4) for c in ("#fff3da", "#ffc85a", "#ff90c0") * 3))
    scene = (road((-250, 40), (-110, 40)) + meadow + beast("grazing-deer", 10, 55, 0.42)
             + hero("louis", -110, 60, 0.5) + arrow(-80, 0, -20, 20) + tick(70, -40))
    return window("deer_caught", scene)


def speed_button():
    """The fast-forward button in the corner, held down."""
    ring = "".join(line(oval(764, 452, r, r * 0.8), "#ffe860", 5, 0.9 - r / 120) for r in (40, 54, 68))
    chevrons = "".join(line(f"M{704 + i * 18} 300l16 18l-16 18", INK, 9) + line(f"M{704 + i * 18} 300l16 18l-16 18", "#ffe860", 5)
                       for i in range(2))
    return (glow(764, 452, 110, 90, "#fff2a0", 0.35) + ring + chevrons
            + at(766, 418, sprite("pointing-hand", outline=4), 0.9))


def ruby_meter():
    rings = "".join(line(oval(0, 20, r, r * 0.6), "#ff6078", 3, 1.2 - r / 140) for r in (40, 80, 120))
    scene = (zone(0, 20) + rings + rubies(0, 20, 1, 0.5) + road((-260, 80), (-60, 40))
             + hero("doctor", -150, 90, 0.5) + at(-90, 10, glow(0, 0, 26, 26, "#fff2a0", 0.7) + sprite("compass", outline=5), 0.9)
             + arrow(-70, 0, -20, 10))
    return window("ruby_meter", scene)


# The arrow up to the top bar, where the hero's force and the caption of the library show. Its point stops short of
# the force's panel, which it would hide.
LIBRARY_ARROW, LIBRARY_ARROW_WIDTH = (400, 150, 400, 104), 8


def library_closed():
    book = at(660, 330, glow(0, 0, 130, 110, "#fff2a0", 0.45) + at(0, 0, sprite("open-book", outline=5), 2.6))
    sparkles = "".join(at(x, y, sprite("sparkle", outline=0), 1.2) for x, y in ((600, 250), (730, 270), (690, 420)))
    return (book + sparkles + arrow(*LIBRARY_ARROW, width=LIBRARY_ARROW_WIDTH)
            + glow(400, 52, 120, 40, "#fff2a0", 0.45))


# The row of stars under the top bar, clear of the hero's force, and the arrow from it to the balloon that a hundred
# points bring.
STARS_ROW, STAR_REACH = 116, 25  # a star of the cast reaches about 25 from its middle at full size, outline included
STAR_SCALES = [1.1 - 0.05 * abs(i - 2) for i in range(5)]
BALLOON_ARROW = (600, STARS_ROW, 640, STARS_ROW)


def stars_area():
    reach = STAR_REACH * max(STAR_SCALES)
    return 260 - reach, STARS_ROW - reach, 280 + 2 * reach, 2 * reach


def first_points():
    stars = "".join(at(260 + 70 * i, STARS_ROW, glow(0, 0, 28, 28, "#ffe860", 0.6) + sprite("star", outline=4), scale)
                    for i, scale in enumerate(STAR_SCALES))
    return (glow(400, STARS_ROW - 6, 300, 80, "#fff2a0", 0.3) + stars + arrow(*BALLOON_ARROW)
            + at(690, STARS_ROW + 4, glow(0, 0, 40, 40, "#ffe860", 0.6) + sprite("balloon", outline=8), 0.32))


def homecoming():
    return (at(130, 420, glow(0, -72, 46, 46, "#ffd870", 0.8) + shadow(0, 0, 40) + sprite("beacon", outline=5), 1.7)
            + at(680, 420, sprite("ship", outline=5), 0.9) + glow(680, 400, 140, 60, "#6fe0d0", 0.3))


# Jack's feet in the catacombs: just out of the left entrance, clear of the closing label under the page's middle.
CATACOMB_HERO = (226, 438)
CATACOMB_HERO_SCALE = 0.4


def figure_area(x, y, scale):
    """About where a hero of the cast standing on (x, y) lies, hat and shovel included."""
    return x - 60 * scale, y - 170 * scale, 120 * scale, 176 * scale


def catacombs():
    earth = graded(VIEW, "#6e4a2c", "#3c2418", slant=0)
    tunnel = smooth([(-20, 420), (140, 380), (260, 430), (420, 400), (560, 440), (820, 400)])
    shafts = "".join(line(f"M{x} 0V{y}", "#2a1810", 30) for x, y in ((140, 380), (560, 440)))
    stones = "".join(fill(oval(rng.uniform(0, 800), rng.uniform(0, 480), rng.uniform(6, 18), rng.uniform(4, 10)),
                          "#8c6a48", 0.5) for _ in range(60))
    return (earth + stones + shafts + line(tunnel, "#1c100c", 70) + line(tunnel, "#4a2c1c", 52)
            + at(140, 380, sprite("catacomb", outline=5), 0.9) + at(560, 440, sprite("catacomb", outline=5), 0.9)
            + hero("jack", *CATACOMB_HERO, CATACOMB_HERO_SCALE) + fill(VIEW, "#071c28", 0.2))


PICTURES = {
    2: climbers("jack", "louis", True),
    3: climbers("anna", "doctor", False),
    4: bees(),
    8: hyena_ring(),
    10: crocodile(),
    11: howling(),
    12: library_closed(),
    18: deer_caught(),
    22: shaman(),
    23: boar(),
    24: catacombs(),
    26: homecoming(),
    27: first_points(),
    28: monkey(),
    29: speed_button(),
    30: collide(),
    31: ruby_meter(),
}


def lesson_frame(frame):
    """The catacombs cover the whole view; frame 0 only darkens; a frame that no page shows stays empty."""
    if frame == 24:
        return PICTURES[24]
    if frame == 0 or frame in PICTURES:
        return DIMMER + PICTURES.get(frame, "")
    return ""


declare("Tutor_spr", [lesson_frame(frame) for frame in range(32)], (0, 0, 800, 480), zoom=1.25,
        places={"catacomb_hero": figure_area(*CATACOMB_HERO, CATACOMB_HERO_SCALE),
                "library_arrow": arrow_area(*LIBRARY_ARROW, LIBRARY_ARROW_WIDTH),
                "first_points_stars": stars_area(), "balloon_arrow": arrow_area(*BALLOON_ARROW)}
        | {f"{name}_window": area for name, area in WINDOWS.items()})

# The parchment that a hint icon's page is written on. Its writing, the pale field inside the frame, is wide enough
# for a full line of the page's text with a clear margin on either side.
SCROLL_WRITING = (-174, -94, 348, 188)
SCROLL_FIELD = slab(*SCROLL_WRITING, 10)
declare("Tutor_scroll_spr", at(0, 0, framed(-186, -106, 372, 212, "#6e3c1c") + fill(SCROLL_FIELD, "#fdf0c8")
                                   + clip(SCROLL_FIELD, glow(0, 0, 180, 96, "#fff8e0", 0.8, 0.3)
                                          + at(-400, -240, grain(0.035, 0.12, "0 0 0 0 .6  0 0 0 0 .35  0 0 0 0 .1")))),
        (-194, -114, 388, 228), places={"writing": SCROLL_WRITING})


def hint_frame(colour):
    rim = slab(-47, -26, 94, 52, 10)
    return blur_rim(rim, colour)


def blur_rim(rim, colour):
    return glow(0, 0, 56, 34, colour, 0.5, 0.7) + line(rim, INK, 7) + line(rim, colour, 4)


# Around a hint icon: the first one, one in the middle, the last.
declare("Ruby_rect_spr", [hint_frame(colour) for colour in ("#ffe860", "#6fe8ff", "#ff8a2e")], (-60, -38, 120, 76))


def tap_hint():
    """Points down and to the right, its tip on the origin."""
    d = "M0 0 L-30 -6 L-19 -13 L-44 -38 L-38 -44 L-13 -19 L-6 -30Z"
    return glow(-12, -12, 30, 30, "#fff6dc", 0.6) + line(d, "#fff6dc", 6) + fill(d, INK)


# Where a page waits for a tap at its lower right: black, with a pale rim that keeps it seen at night.
declare("Tutor_arrow_spr", tap_hint(), (-56, -56, 64, 64))
