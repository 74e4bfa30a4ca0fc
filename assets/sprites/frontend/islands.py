"""The five islands of the world map, painted in the map's own coordinates around its level markers."""
import math
import tomllib
from pathlib import Path
from random import Random

from _scenes import FOAM, JUNGLE, forest, rays, volcano
from _terrain import distance_to, dunes, inside, meadow, mesa, peak, pool, ragged, shore, stream, trail
from kit.drawing import SHADOW, at, clip, darker, glow, line, smooth, sprite
from kit.interface import plank
from kit.scenery import banana, broadleaf, bush, fern, flame_tree, flower, flowering, giant, lily, palm, reeds, tuft
from kit.sheet import declare

with open(Path(__file__).parents[3] / "levels" / "world_map.toml", "rb") as file:
    MAP = tomllib.load(file)

BEACON = (3756, 160)
MIST = ("#1c2c44", "#2c5060", "#3f7c78", "#68a890", "#b0dcb0")
HEATHER = ("#2c1c44", "#50347c", "#7c54a8", "#b080cc", "#e4c0ec")
BLOSSOM = ("#4c1434", "#9c2c5c", "#d9548c", "#f88cb0", "#ffd0dc")
EMBER = ("#4c2414", "#a04820", "#d9782c", "#f4a840", "#ffe088")


class Island:
    """Collects what lies on the ground and what stands on it, and plants the woods in what room is left."""

    def __init__(self, number, corners):
        self.rng = Random(number)
        self.left = MAP["islands"][number][0]
        markers = MAP["markers"][10 * number:10 * number + 10]
        self.stops = [marker["at"] for marker in markers]
        self.coast = ragged(self.rng, corners)
        self.clearings = [(x, y + 6, 40, 34) for x, y in self.stops]
        self.waterways = []
        self.ground = ""
        self.standing = []

    def lay(self, picture, clearing=None):
        self.ground += picture
        if clearing:
            self.clearings.append(clearing)

    def pool(self, x, y, rx, ry, *colours):
        self.lay(pool(self.rng, x, y, rx, ry, *colours), (x, y + 6, rx + 8, ry + 14))

    def stream(self, points, width, *colours):
        self.lay(stream(points, width, *colours))
        self.waterways.append(points)

    def stand(self, x, y, picture, half=0):
        self.standing.append((y, at(x, y, picture)))
        if half:
            self.clearings.append((x, y + 4, half, half * 0.4 + 16))

    def prop(self, x, y, name, scale, half=14, **slots):
        self.stand(x, y, glow(4, 1, half * 1.2, half * 0.4, SHADOW, 0.45)
                   + at(0, 0, sprite(name, outline=1.6, **slots), scale), half + 6)

    def free_spots(self, tries, gap):
        spots = []
        for _ in range(tries):
            x, y = self.left + self.rng.uniform(40, 740), self.rng.uniform(80, 440)
            if (all(inside((x + dx, y + dy), self.coast) for dx, dy in ((-9, 0), (9, 0), (0, 8), (0, -5)))
                    and distance_to((x, y - 8), self.stops) > 21
                    and all(distance_to((x, y - 5), way) > 17 for way in self.waterways)
                    and all(math.hypot((x - cx) / rx, (y - cy) / ry) > 1 for cx, cy, rx, ry in self.clearings)
                    and all(math.dist((x, y), spot) > gap for spot in spots)):
                spots.append((x, y))
        return spots

    def picture(self, sand, rock, height, grass, patches, path, plants, density, above=""):
        rng = self.rng
        # Woods grow in clumps, with open ground between them.
        spots = [(x, y, rng.uniform(0.5, 0.72)) for x, y in self.free_spots(4000, 11.5)
                 if math.sin(x / 37 + y / 51) * math.cos(y / 29 - x / 83) < density]
        litter = "".join(tuft(rng, x, y, darker(grass, 0.35), 5) if rng.random() < 0.75
                         else flower(x, y, rng.choice(("#fff3da", "#ffb0c8")), 1.2)
                         for x, y in self.free_spots(500, 12))
        shade = "".join(glow(x + 5, y + 1, 17, 8, SHADOW, 0.4) for x, y, _ in spots)
        body = (shore(rng, self.coast, sand, rock, height) + meadow(rng, self.coast, grass, patches) + litter
                + trail(rng, self.stops, path) + self.ground + clip(smooth(self.coast), shade))
        behind = -1
        for y, thing in sorted(self.standing) + [(999, "")]:
            body += forest(rng, [spot for spot in spots if behind < spot[1] <= y], plants) + thing
            behind = y
        return at(-self.left, 0, body + above)


def bridge(rng, x, y, turn):
    return at(x, y, "".join(plank(rng, dx, -9, 5.5, 18, "#c98a46", 1.5) for dx in range(-16, 16, 6)), turn=turn)


WATER = ("#e6d090", "#1fa8d0", "#6fe0e8")


def palm_cove():
    isle = Island(0, [(135, 325), (150, 265), (128, 215), (165, 160), (232, 158), (268, 112), (350, 104), (440, 116),
                      (500, 140),
                      (560, 160), (600, 118), (665, 112), (690, 160), (705, 215), (752, 270), (738, 335), (680, 345),
                      (628, 296),
                      (570, 322), (560, 385), (470, 420), (380, 412), (300, 412), (258, 365), (180, 368)])
    isle.pool(408, 236, 34, 19, *WATER)
    isle.lay(lily(isle.rng, 398, 240, 4) + lily(isle.rng, 420, 232, 3.4) + reeds(isle.rng, 438, 246))
    isle.stand(400, 168, peak(isle.rng, 52, 72, "#b8a888", "#7fc444"), 50)
    isle.prop(252, 318, "camp-tent", 0.46, 24)
    isle.prop(226, 346, "travel-crate", 0.26, 6)
    isle.prop(568, 280, "apple-tree", 0.34)
    isle.prop(660, 170, "rock", 0.36, 18)
    pier = "".join(plank(isle.rng, x, 340, 6, 17, "#c98a46", 1.5) for x in range(98, 146, 7))
    plants = ((palm, "lime"), (palm, "green"), (palm, "lime"), (banana, "lime"), (flowering, "green"),
              (broadleaf, "lime"))
    return isle.picture("#fbe6ac", "#d9a860", 8, "#8cc840", ("#b4dc54", "#5fb044", "#d2e070"), "#ecc880", plants, 0.3,
                        pier + at(610, 322, sprite("starfish", outline=1), 0.45))


def river_jungle():
    isle = Island(1, [(895, 285), (918, 228), (905, 175), (965, 135), (1060, 128), (1105, 160), (1150, 140),
                      (1190, 104), (1300, 100),
                      (1375, 120), (1400, 162), (1450, 140), (1510, 165), (1500, 225), (1538, 280), (1515, 338),
                      (1462, 350), (1445, 408),
                      (1345, 416), (1290, 384), (1235, 384), (1180, 410), (1080, 420), (985, 402), (955, 340),
                      (905, 332)])
    rng = isle.rng
    isle.stream([(1284, 128), (1282, 170), (1270, 215), (1252, 250), (1250, 300), (1262, 345), (1260, 388)], 13, *WATER)
    isle.pool(1248, 250, 32, 19, *WATER)
    isle.stream([(1022, 190), (1030, 230), (1052, 262)], 8, *WATER)
    isle.pool(1052, 282, 36, 21, *WATER)
    isle.lay(bridge(rng, 1277, 188, 16) + lily(rng, 1040, 286, 4) + lily(rng, 1066, 278, 4) + lily(rng, 1238, 246, 3.6))
    fall = (line("M0 -52Q-3 -24 0 6", "#6fe0e8", 9) + line("M-2 -50Q-4 -24 -2 4M2 -40V2", FOAM, 1.4)
            + glow(0, 6, 15, 7, FOAM, 1, 0.5))
    isle.stand(972, 196, peak(rng, 40, 58, "#7c9088", "#3f9a4c"), 36)
    isle.stand(1022, 190, peak(rng, 58, 104, "#8c9c94", "#4faa48") + fall, 52)
    isle.stand(1288, 132, peak(rng, 44, 58, "#7c9088", "#3f9a4c") + at(-4, 4, fall, 0.6), 38)
    isle.prop(1412, 232, "stilt-house", 0.5, 20)
    isle.prop(1452, 212, "stilt-house", 0.4, 16)
    mouth = at(1260, 403, line("M0 -16V2", "#6fe0e8", 13) + line("M-3 -14V2M3 -12V2", FOAM, 1.4)
               + glow(0, 5, 20, 9, FOAM, 1, 0.5))
    plants = JUNGLE + ((broadleaf, "deep"), (giant, "teal"), (fern, "green"))
    return isle.picture("#ecd498", "#8f6a48", 14, "#4faa48", ("#2a7a40", "#5fb844", "#1f7a54"), "#e6bb70", plants, 0.7,
                        mouth)


def misty_marsh():
    isle = Island(2, [(1678, 305), (1690, 232), (1765, 222), (1762, 165), (1720, 140), (1770, 108), (1880, 112),
                      (1980, 122), (2060, 100),
                      (2125, 130), (2200, 112), (2272, 150), (2262, 220), (2288, 280), (2268, 340), (2190, 345),
                      (2150, 365), (2190, 405),
                      (2120, 418), (2030, 405), (1910, 424), (1790, 410), (1760, 368), (1692, 372)])
    rng = isle.rng
    for x, y, rx, ry in ((1925, 322, 46, 17), (2090, 272, 36, 22), (1800, 262, 22, 14), (2140, 322, 24, 11),
                         (1948, 228, 20, 9)):
        isle.pool(x, y, rx, ry, "#5c6c3c", "#503a5c", "#8a64a0")
        isle.lay(lily(rng, x - rx * 0.4, y + 2, 4) + reeds(rng, x + rx * 0.8, y + ry * 0.6) + reeds(rng, x - rx, y))
    isle.prop(2196, 186, "step-temple", 0.78, 52)
    isle.prop(1818, 196, "moon-idol", 0.56, 16)
    isle.prop(2068, 232, "snag", 0.5, 8)
    isle.prop(1888, 330, "snag", 0.42, 8)
    for x, y in ((1972, 148), (2002, 142), (2110, 362), (1712, 344)):
        isle.prop(x, y, "broken-column", 0.52, 8)
    for x, y in ((1782, 300), (2104, 318), (1990, 338)):
        isle.prop(x, y, "toadstool", 0.34, 5, tint="#d978d0")
    mist = "".join(glow(x, y, rx, 17, "#f4f0ff", 0.42)
                   for x, y, rx in ((1760, 235, 80), (2100, 296, 90), (1920, 330, 70), (2200, 196, 80)))
    plants = ((giant, MIST), (giant, "deep"), (broadleaf, MIST), (broadleaf, HEATHER), (fern, "teal"), (bush, HEATHER))
    return isle.picture("#e0d8b0", "#7c7488", 11, "#68b48c", ("#48948c", "#a0c870", "#88c8b0"), "#e4d8b0", plants, 0.15,
                        mist)


def red_mesas():
    isle = Island(3, [(2436, 270), (2450, 205), (2490, 160), (2570, 140), (2630, 112), (2720, 116), (2790, 104),
                      (2850, 140), (2930, 150),
                      (3005, 165), (3022, 225), (3038, 300), (3018, 365), (2950, 412), (2852, 412), (2830, 358),
                      (2785, 352), (2745, 385),
                      (2690, 415), (2600, 416), (2505, 398), (2490, 335), (2440, 322)])
    rng = isle.rng
    isle.lay(dunes(rng, 2570, 290, "#f0c470", 5), (2570, 290, 50, 26))
    isle.lay(dunes(rng, 2955, 372, "#f0c470", 2) + dunes(rng, 2745, 232, "#f0c470", 3))
    isle.pool(2896, 276, 28, 16, "#8cc840", "#1fa8d0", "#6fe0e8")
    for x, y in ((2876, 262), (2922, 268), (2906, 256)):
        isle.stand(x, y, at(0, 0, palm(rng, ("#14492f", "#2a7a33", "#55a832", "#8fcf3c", "#d2ee6a"), 17), 0.72))
    for x, y, half, height in ((2566, 190, 52, 66), (2634, 150, 30, 42), (2926, 196, 54, 74), (2984, 226, 24, 40),
                               (2780, 132, 26, 30)):
        isle.stand(x, y, mesa(rng, half, height), half)
    for x, y in ((2474, 308), (2592, 250), (2780, 322), (2694, 390), (2776, 244), (3004, 352), (2510, 182)):
        isle.prop(x, y, "cactus", 0.5, 6)
    isle.stand(2590, 330, at(0, 0, sprite("skull", outline=1.5), 0.3, -14))
    plants = ((giant, "gold"), (giant, EMBER), (bush, "gold"), (giant, "gold"), (bush, EMBER))
    return isle.picture("#fbdc9c", "#c8683c", 17, "#e6b45c", ("#f4d484", "#d9904c", "#c8b848"), "#fbe6ac", plants, -0.2)


def fire_mountain():
    isle = Island(4, [(3200, 285), (3212, 228), (3252, 205), (3250, 145), (3320, 122), (3370, 150), (3420, 122),
                      (3490, 128), (3590, 118), (3680, 98), (3775, 108),
                      (3812, 170), (3762, 212), (3792, 280), (3762, 365), (3690, 406), (3570, 420), (3440, 418),
                      (3340, 400), (3290, 345), (3225, 335)])
    lava = ("#40243c", "#f0502c", "#ffd060")
    isle.stream([(3452, 250), (3432, 280), (3452, 318), (3446, 350)], 7, *lava)
    isle.stream([(3530, 240), (3556, 272), (3610, 288), (3650, 300)], 7, *lava)
    isle.pool(3654, 302, 22, 12, "#40243c", "#ffb040", "#f0502c")
    isle.pool(3447, 342, 13, 8, "#40243c", "#ffb040", "#f0502c")
    isle.stand(3590, 170, peak(isle.rng, 44, 62, "#6c5c80", "#a898b4"), 40)
    isle.stand(3485, 250, volcano(118, 168, "#7c688c", "#645878"), 100)
    for x, y, size in ((3404, 262, 0.22), (3488, 270, 0.3), (3512, 268, 0.18), (3578, 254, 0.24)):
        isle.prop(x, y, "rock", size, 6)
    isle.prop(*BEACON, "beacon", 0.85, 24)
    isle.prop(3268, 322, "moon-idol", 0.44, 10)
    isle.prop(3742, 328, "moon-idol", 0.44, 10)
    isle.prop(3350, 352, "snag", 0.42, 8)
    smoke = "".join(glow(3485 + 13 * i, 72 - 11 * i, 20 + 5 * i, 13 + 3 * i, "#e8dcec", 0.8 - 0.12 * i, 0.4)
                    for i in range(5))
    plants = ((broadleaf, BLOSSOM), (flame_tree, "deep"), (palm, "teal"), (broadleaf, BLOSSOM), (bush, "deep"),
              (fern, EMBER))
    return isle.picture("#9c8c9c", "#54405c", 18, "#74688c", ("#54486c", "#948098", "#4c7c6c"), "#c8b0a8", plants, 0.35,
                        smoke)


declare("Gmap_island_spr", [palm_cove(), river_jungle(), misty_marsh(), red_mesas(), fire_mountain()], (0, 0, 780, 480))

# Laid over the last island once the campaign is won.
light = (rays(0, 0, 150, 12, "#ffd0d4", 0.8) + glow(0, 0, 60, 60, "#ff6078", 0.8)
         + at(0, 0, sprite("ruby", outline=2.4), 0.72))
declare("Gmap_beacon_spr", at(BEACON[0] - MAP["islands"][-1][0], BEACON[1] - 86, light), (480, 0, 320, 240))
