"""What lies on and around the islands of the world map: sea, markers, roads, scenery, clouds and craft."""
from random import Random

from _scenes import FOAM, cloud, rect, sand_bank, surf, wavelets
from kit.drawing import SHADOW, at, blur, clip, darker, fill, form, glow, group, line, oval, polyline, sprite, text
from kit.interface import inked, slab
from kit.scenery import RAMPS, fern, palm, ripple
from kit.sheet import box, centred, circle, declare, ellipse

rng = Random(8)
SEA = "#1c9cd0"

swell = wavelets(rng, 0, 0, 320, 240, 30, "#0f78b0", 0.55, False) + wavelets(rng, 0, 0, 320, 240, 22, FOAM, 0.5, False)
declare("Gmap_sea_spr", fill(rect(0, 0, 320, 240), SEA)
        + "".join(at(x, y, swell) for x in (-320, 0) for y in (-240, 0, 240)),
        (0, 0, 320, 240), tiled=True)
declare("Gmap_front", glow(260, 120, 520, 320, "#8cf0f0", 0.4) + glow(400, 540, 700, 170, "#0c4c94", 0.55),
        (0, 0, 800, 480), zoom=0.5)
declare("Gmap_cloud_spr", [group(cloud(rng, width), opacity=0.92) for width in (88, 70)], centred(110, 64))


# Markers

def base(rim, studs):
    face = oval(0, -1, 19.5, 16.5)
    return (glow(3, 7, 33, 24, SHADOW, 0.55, 0.5) + inked(oval(0, 3, 24, 20), darker(rim, 0.4), outline=2.4)
            + form(oval(0, -1, 24, 20), rim, pen=0.8) + form(face, "#1f7ca0", glow(0, -9, 20, 10, "#6fe0e8", 0.6), 0.9)
            + "".join(fill(oval(x, y, 1, 1), darker(rim, 0.7)) for x, y in studs))


def badge(metal, stars):
    tail = inked("M-4 6 L-19 25 L-11 24 L-8 31 L4 12Z", "#e8402e", outline=1.8)
    places = {1: [(0, -1, 0.56)], 2: [(-7.5, -1, 0.4), (7.5, -1, 0.4)],
              3: [(-10, 3, 0.34), (10, 3, 0.34), (0, -5, 0.44)]}[stars]
    return (at(0, -2, tail + at(0, 0, tail, flip=True)) + inked(oval(0, -1, 24, 21), metal, outline=2.2)
            + form(oval(0, -1, 19, 16), darker(metal, 0.5), pen=0.7)
            + "".join(at(x, y, sprite("star", outline=3.5), size) for x, y, size in places))


bases = [base("#f6bc44", ((-21.7, -1), (21.7, -1), (0, 17.3))),
         base("#f0c878", ((-16, 11), (16, 11), (-16, -13), (16, -13)))]
declare("Level_select_spr", [bases[0], badge("#ffcb3d", 3), badge("#c8d4e4", 2), badge("#d98a50", 1)], centred(72),
        ellipse(22, 20))
halo = oval(0, 1, 27, 24)
declare("Gmap_halo_spr", glow(0, 0, 46, 42, "#fff3a0", 0.8) + blur(line(halo, "#ffe060", 8), 2.5)
        + line(halo, "#ffffff", 2.4), centred(96))
declare("Gmap_tries_spr", inked(slab(-14, -11, 28, 23, 6), "#fdf0c8", line("M-9 -6.5H9M-9 7.2H9", "#5e3018", 1.3),
                                outline=2), centred(34))
declare("Gmap_nums", [at(0, 1, text(0, 0, digit, 33, "#ffffff", "#123c5c", 0.11), turn=-9) for digit in range(10)],
        centred(44), zoom=1.5)
declare("Gmap_line_spr",
        [line(d, "#5c1424", 1.6) + fill(d, "#e81c4c") + fill(oval(-0.8, -0.8, r * 0.5, r * 0.25), "#ffb0bc")
                          for r in (3.9, 3.7, 3.5, 3.3)
         for d in [polyline([(-r * 1.3, 0), (0, -r * 0.8), (r * 1.3, 0), (0, r * 0.8)]) + "Z"]],
        centred(16), zoom=3)


# Scenery at sea

def afloat(name, scale, half):
    return ripple(0, 2, half, half * 0.24) + at(0, 0, sprite(name, outline=2.4), scale)


reef = ripple(0, 3, 28, 8) + at(0, 0, sprite("rock", outline=2), 0.42)
islet = (at(0, 0, sand_bank(rng, 0, 0, 44, 20), 0.7) + at(-6, 2, palm(rng, RAMPS["lime"], 19))
         + at(12, 4, palm(rng, RAMPS["green"], 13))
         + at(-16, 6, fern(rng, RAMPS["green"], 9)))
gulls = "".join(at(x, y, sprite("gull", outline=1.8), size, turn)
                for x, y, size, turn in ((0, 0, 0.5, 0), (-26, 12, 0.38, -14), (22, 16, 0.34, 10)))
points = "".join(at(0, 0, fill(f"M0 0L-5 -6L0 {-reach}Z", FOAM) + fill(f"M0 0L5 -6L0 {-reach}Z", "#8cdcec"), turn=turn)
                 for reach, turns in ((24, (45, 135, 225, 315)), (38, (0, 90, 180, 270))) for turn in turns)
wind_rose = group(line(oval(0, 0, 27, 27), FOAM, 1.4) + line(oval(0, 0, 22, 22), FOAM, 0.7) + points, opacity=0.75)
WEATHERED = ('<filter id="weathered">'
             '<feColorMatrix values=".2 .3 0 0 .01  .1 .34 .06 0 .02  .05 .25 .1 0 .03  0 0 0 1 0"/></filter>')
hulk = group(at(-6, 6, sprite("ship", outline=3), 0.34, -28), filter="url(#weathered)")
wreck = WEATHERED + ripple(0, 2, 30, 7) + clip(rect(-60, -70, 120, 72), hulk) + at(0, 0, surf(rng, 40, 6, SEA), 0.7)
scenery = [reef, afloat("whale", 0.62, 32), afloat("canoe", 0.56, 28), islet, gulls, afloat("turtle", 0.5, 20),
           wind_rose, wreck]
declare("Gmap_ornament_spr", scenery + bases, (-50, -56, 100, 100), circle(20))

declare("Zeppelin_spr", at(0, 0, sprite("airship", outline=5), 0.46), (-60, -76, 120, 82), zoom=2.4)
declare("Intro_ship_spr", at(62, 14, sprite("ship", outline=4) + at(-6, 3, surf(rng, 58, 7, SEA), 1.7), 0.5),
        (-10, -82, 150, 120))

post = (glow(4, 1, 12, 4, SHADOW, 0.5) + inked("M-3.4 -30 L3.4 -30 L3 1 Q0 3 -3 1Z", "#9c6234", outline=2)
        + inked(slab(-26, -70, 52, 50, 15), "#b9743a", outline=2.4)
        + form(slab(-22, -66, 44, 42, 12), "#fdf0c8", pen=0.7))
declare("Gmap_pimp_spr", post, (-30, -74, 60, 82), box(-6, -20, 12, 20))
