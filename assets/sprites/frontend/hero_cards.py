"""Where the letter finds each of the four heroes. The hero selection shows the same pictures."""
from random import Random

from _scenes import (cloud, forest, hibiscus, leaf_fan, rays, rect, ridge, row, shadow, tall_palm, undergrowth, vine,
                     wash,
                     wavelets)
from _terrain import mesa
from kit.drawing import INK, REST, at, blob, clip, fill, form, glow, line, oval, sprite
from kit.interface import inked, slab
from kit.scenery import VIEW, broadleaf, flower, giant, lily, reeds, ripple, tuft
from kit.sheet import declare

rng = Random(6)


def hero(name, x, y, scale, **moves):
    return shadow(x + 8, y, 56 * scale) + at(x, y, sprite(name, {**REST[name], **moves}, 3.2), scale)


def haze(colour, opacity):
    return fill(VIEW, colour, opacity)


def jack():
    canyon = "".join(at(x, y, mesa(rng, half, height), scale) for x, y, half, height, scale in (
        (250, 300, 40, 44, 1.3), (560, 300, 46, 36, 1.4), (90, 330, 52, 70, 1.9), (730, 340, 44, 80, 2)))
    ledge = "M150 490 L196 420 L206 370 L250 340 L256 318 L560 312 L590 344 L584 384 L636 424 L660 490Z"
    strata = ("".join(line(f"M140 {y}Q400 {y + 26} 670 {y - 6}", paint, 12, 0.6)
                      for y, paint in ((362, "#f0a868"), (402, "#a04c34"), (446, "#f0a868")))
              + fill("M500 320L520 380L500 430L540 490H680V300Z", "#7c3040", 0.4)
              + line("M290 350l12 34l-14 30m14 -30l24 12M440 380l-10 36l16 28", "#7c3426", 2))
    rope = "M548 300C600 300 596 340 592 380S610 450 604 490"
    sky = (wash(VIEW, "#3c9ce0", "#9cdcec", "#ffe0a0", "#f8a878", "#c8687c") + rays(400, 190, 520, 18, "#fffbe0", 0.5)
           + glow(400, 170, 260, 200, "#fffbd8", 0.9) + at(150, 90, cloud(rng, 210)) + at(660, 120, cloud(rng, 170))
           + at(590, 170, sprite("gull", outline=2), 0.9, -8))
    plain = ridge(rng, -80, 880, 310, 70, "#d998a0") + wash(rect(0, 300, 800, 180), "#e8a088", "#a8546c")
    mist = (haze("#ffd8b0", 0.22)
            + "".join(at(x, y, cloud(rng, 270, "#fff0e0", "#e8b8c0")) for x, y in ((90, 420), (720, 440))))
    summit = (inked(ledge, "#d9804a", strata, 1.2) + form(blob(rng, 410, 320, 172, 24, 14, 0.05), "#f0b868")
              + at(286, 322, sprite("cactus", outline=2.4), 1.5)
              + at(496, 326, sprite("pebble"), 1.1) + at(470, 334, sprite("pebble"), 0.6))
    belay = (line("M548 322V290", INK, 9) + line("M548 322V290", "#b7c7d9", 5)
             + line(rope, INK, 7) + line(rope, "#e0b878", 4))
    waving = hero("jack", 392, 324, 1.8, **{"shoulder-far": -70, "elbow-far": -70})
    return sky + plain + canyon + mist + summit + belay + waving


GLYPHS = ("M-14 12V-12H12V6H-4V-3H4", "M-15 0Q0 -16 15 0Q0 16 -15 0M0 -3V3",
          "M-14 -8L-7 -14L0 -8L7 -14L14 -8M-14 2L-7 -4L0 2L7 -4L14 2M-14 12H14",
          "M-8 -12H8L15 -3L0 14L-15 -3ZM-15 -3H15", "M-12 -12C-12 10 12 10 12 -12C6 0 -6 0 -12 -12M-8 14H8",
          "M0 14V-14M0 -2L-12 -12M0 -2L12 -12M0 8L-12 0M0 8L12 0")


def anna():
    wall = ""
    for course, y in enumerate(range(-20, 480, 72)):
        for x in range(-50 * (course % 2), 800, 100):
            glyph = rng.choice(GLYPHS)
            carving = at(x + 50, y + 36, at(0.7, 0.9, line(glyph, "#d8e0b8", 2.6)) + line(glyph, "#3c5450", 2.6), 1.35)
            wall += form(slab(x + 1, y + 1, 98, 70, 9), rng.choice(("#8ca088", "#7c9484", "#98a888")),
                         carving if rng.random() < 0.6 else "")
    sunbeam = fill("M120 -10H330L640 490H250Z", "#fff3b0", 0.16) + fill("M190 -10H270L540 490H360Z", "#fff3b0", 0.14)
    light = haze("#0f3c48", 0.3) + sunbeam + glow(420, 290, 300, 250, "#ffe9a0", 0.55)
    idol = (at(622, 440, sprite("moon-idol", outline=1.6), 4.2)
            + glow(622, 176, 44, 44, "#ff6078", 0.8) + at(622, 172, sprite("ruby"), 0.9))
    onlookers = (at(120, 430, sprite("broken-column", outline=1.6), 4.4)
                 + at(116, 208, sprite("monkey", outline=3.4), 1.05)
                 + at(226, 286, sprite("butterfly", outline=2, tint="#35d0e6"), 0.9, -20))
    vines = "".join(at(x, 0, vine(rng, 0, 0, length), 1.6)
                    for x, length in ((20, 150), (232, 84), (270, 50), (480, 70), (740, 130), (780, 180)))
    peering = hero("anna", 382, 540, 2.35, head=-4, **{"shoulder-far": -84, "elbow-far": -44})
    return (fill(VIEW, "#2c4444") + wall + light + idol + onlookers + vines + peering
            + undergrowth(rng, -10, 810, 500, 3.2))


def louis():
    orchard = "".join(at(x, y, sprite("apple-tree", outline=0), size)
                      for x, y, size in ((200, 284, 1.1), (730, 320, 2.1)))
    daisies = "".join(at(rng.uniform(0, 800), rng.uniform(320, 480), tuft(rng, 0, 0, "#3f8a34", 7)
                         + flower(3, -8, "#fff3da", 1.8), 2) for _ in range(30))
    steam = "".join(glow(610 + 9 * (-1) ** i, 250 - 30 * i, 24 + 5 * i, 20 + 3 * i, "#ffffff", 0.75 - 0.13 * i, 0.4)
                    for i in range(4))
    apples = "".join(at(x, y, sprite("apple"), 0.72, x) for x, y in ((236, 304), (264, 302), (250, 284), (312, 366)))
    sky = (wash(VIEW, "#58c0f0", "#c8f0ec", "#fff6c8", "#fff6c8") + glow(400, 140, 300, 200, "#fffbd8", 0.9)
           + at(200, 76, cloud(rng, 190)) + at(600, 60, cloud(rng, 150)))
    sea = (wash(rect(0, 206, 800, 80), "#7fdce0", "#2bb8d0") + wavelets(rng, 0, 210, 800, 30, 24, nearing=False)
           + at(572, 214, sprite("ship", outline=2), 0.24))
    lawn = (wash("M0 270Q200 226 420 258T800 240V480H0Z", "#a8d854", "#5fae3c") + daisies
            + fill(blob(rng, 450, 372, 290, 50), "#d9bc68"))
    palm = at(30, 400, tall_palm(rng, 26, 300, 130)) + undergrowth(rng, -10, 70, 412, 2.4)
    kitchen = (shadow(256, 364, 54) + apples + at(250, 362, sprite("travel-crate", outline=2.6), 1.35)
               + shadow(616, 372, 84) + at(610, 368, sprite("cook-pot", outline=2.6), 1.6) + steam)
    return sky + sea + lawn + orchard + palm + kitchen + hero("louis", 404, 364, 2.15)


def doctor():
    dusk = ("#1c2c44", "#28485c", "#34686c", "#4c8c7c", "#84bc98")
    woods = forest(rng, row(rng, -20, 820, 280, 70, 4.2, 12), ((giant, dusk), (broadleaf, dusk)))
    water = (wash(rect(0, 286, 800, 194), "#6c5c9c", "#34305c") + glow(400, 310, 260, 26, "#ffd0b0", 0.5)
             + "".join(at(rng.uniform(0, 800), rng.uniform(310, 470), lily(rng, 0, 0, 6), 3.2) for _ in range(16)))
    fireflies = "".join(glow(x, y, 11, 11, "#f4f288", 0.9) + fill(oval(x, y, 1.8, 1.8), "#ffffff")
                        for x, y in ((rng.uniform(20, 780), rng.uniform(40, 330)) for _ in range(22)))
    crocodile = (at(616, 350, ripple(0, 0, 74, 7), 1.9)
                 + clip(rect(0, 0, 800, 352), at(622, 368, sprite("crocodile", outline=3.2), 1.35, flip=True)))
    sky = wash(VIEW, "#34407c", "#9c6cb0", "#ffb898", "#ffb898") + glow(380, 150, 240, 200, "#ffe9c0", 0.85)
    mist = haze("#9c84c4", 0.2) + glow(370, 170, 190, 190, "#ffe9c0", 0.5)
    tussock = (inked(blob(rng, 330, 378, 190, 34, 14, 0.07), "#5c9450")
               + "".join(at(x, y, reeds(rng, 0, 0), 4.4) for x, y in ((150, 380), (470, 400), (770, 420), (30, 400)))
               + at(226, 374, sprite("toadstool", outline=2.4, tint="#d978d0"), 1.9)
               + at(272, 388, sprite("toadstool", outline=2.4, tint="#ffa84a"), 1))
    insects = at(500, 150, sprite("butterfly", outline=2, tint="#ffcb3d"), 1.3, 18) + fireflies
    leaves = (leaf_fan(rng, (176, 96, 150, 122), 150) + at(800, 0, leaf_fan(rng, (184, 264, 210, 238), 130))
              + at(36, 40, hibiscus(), 1.4))
    return sky + woods + mist + water + crocodile + tussock + hero("doctor", 358, 378, 1.9) + insects + leaves


declare("Intro_spr", [jack(), anna(), louis(), doctor()], (0, 0, 800, 480))
