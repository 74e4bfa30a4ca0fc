"""The cartoon of the loss screen. A monkey laughs at the player until a banana lands on his head. He catches it and
squeezes; the fruit shoots out of the peel, stays away for a moment and comes down on him again.

Lengths are drawing units: he sits on y = 0 and is about 160 high.
"""
import math
import random
from dataclasses import dataclass

from kit.drawing import (INK, at, between, blob, blur, clip, fill, form, glow, graded, group, lighter, line, oval, pair,
                         polyline, sprite)
from kit.interface import inked
from kit.sheet import centred, declare

FUR, SKIN, MUSH = "#a45c30", "#f8cf9c", "#fff3c4"
OUTLINE = 3.4
FLOOR, SIZE = 168, 2.0


def part(name):
    return sprite(name, outline=OUTLINE)


def limb(d, width, colour=FUR):
    return (line(d, INK, width + OUTLINE + 0.6) + line(d, "#7c3c20", width) + at(-0.7, -0.9, line(d, colour, width - 2.6))
            + at(-width * 0.2, -width * 0.22, line(d, lighter(colour, 0.35), width * 0.16, 0.7)))


# The face

def open_eye(gaze, size, lid):
    white = oval(0, 0, 8.6 * size, 10.4 * size)
    x, y, r = gaze[0] * 3.6, gaze[1] * 5, 5.4 / size ** 2
    pupil = (fill(oval(x, y, r, r * 1.12), "#7c4420") + fill(oval(x, y, r * 0.62, r * 0.7), "#1c1014")
             + fill(oval(x - r * 0.35, y - r * 0.45, r * 0.32, r * 0.32), "#ffffff"))
    edge = -11 + 22 * lid
    eyelid = fill(f"M-12 -14H12V{edge}H-12Z", "#e8a878") + line(f"M-12 {edge}H12", INK, 1.8) if lid else ""
    return fill(white, "#fffdf4") + clip(white, pupil + eyelid) + line(white, "#5e2c1c", 1.4)


def eyes(pose):
    if pose.eyes in ("merry", "screwed"):
        shut = line("M-8 3 Q0 -9 8 3" if pose.eyes == "merry" else "M7 -6 L-6 1 L8 4", INK, 2.8)
        return at(13, -38, shut) + at(-13, -38, shut, flip=True)
    return "".join(at(x, -39, open_eye(pose.gaze, 1.2 if pose.eyes == "wide" else 1, pose.lid)) for x in (-12, 12))


def mouth(kind, jaw):
    if kind == "laugh":
        cave = f"M-21 -17 Q0 -11 21 -17 C22 {2 + jaw * 1.3:.1f} -22 {2 + jaw * 1.3:.1f} -21 -17Z"
        inside = fill(oval(0, jaw - 1, 11, 7), "#f47a78") + fill("M-22 -20H22V-13Q0 -6 -22 -13Z", "#fffdf4")
        return fill(cave, "#6e1828") + clip(cave, inside) + line(cave, INK, 1.8)
    if kind == "round":
        cave = oval(0, -10 + jaw / 2, 5 + jaw * 0.4, 5 + jaw * 0.7)
        return fill(cave, "#6e1828") + clip(cave, fill(oval(0, jaw - 2, 8, 5), "#f47a78")) + line(cave, INK, 1.8)
    if kind == "teeth":
        teeth = "M-21 -17 Q0 -13 21 -17 C26 -10 22 -3 18 -2 Q0 -5 -18 -2 C-22 -3 -26 -10 -21 -17Z"
        gaps = line("M-24 -9.5H24M-13 -18V0M-4.5 -18V0M4.5 -18V0M13 -18V0", "#b89078", 1)
        return fill(teeth, "#fffdf4") + clip(teeth, gaps) + line(teeth, INK, 1.8)
    if kind == "lick":
        tongue = at(10 - jaw * 2, -10, inked("M-5 0 C-7 -13 7 -13 5 0Z", "#f47a78", outline=1.6), turn=30 - jaw * 6)
        return line("M-18 -15 Q0 -2 19 -16", INK, 2) + tongue
    return line("M-13 -8 Q-7 -13 -1 -10 T14 -11", INK, 2)


def mush(drip):
    """What is left of the fruit, on top of his head. One run of it grows with `drip`."""
    run = -44 + 12 * drip
    cap = (f"M-34 -58 C-38 -72 -20 -72 -14 -78 C-6 -86 14 -84 18 -75 C32 -74 40 -62 34 -54 C38 {run:.1f} 26 {run:.1f} 27 -55 "
           "C22 -60 18 -52 12 -57 C8 -60 5 -58 4 -53 C4 -45 -4 -45 -4 -54 C-8 -62 -18 -54 -24 -57 C-24 -40 -35 -42 -34 -58Z")
    drop = inked("M0 -4 C5 3 2 5 0 5 C-2 5 -5 3 0 -4Z", MUSH, outline=1.4)
    return (at(4, -84, part("ape-fruit"), 0.6, 28) + inked(cap, MUSH, line("M-22 -68Q-14 -76 -4 -76", "#ffffff", 2.4), outline=2.4)
            + (at(32, -84 + 78 * drip, drop) if drip > 0.6 else ""))


def head(pose):
    chin = 5 + pose.jaw
    face = (f"M0 -50 C-9 -64 -32 -58 -30 -37 Q-29 -30 -25 -26 C-38 -16 -30 {chin} 0 {chin} "
            f"C30 {chin} 38 -16 25 -26 Q29 -30 30 -37 C32 -58 9 -64 0 -50Z")
    cheeks = "".join(glow(x, -22, 11, 7, "#f0605a", 0.45) for x in (-23, 23)) + fill(oval(0, -24, 40, 44), "#f0402e", pose.flush)
    lift = -4 if pose.eyes == "wide" else 0
    brow = at(14, -53 + lift, line("M-7 1 Q0 -3 8 1", "#5e2c14", 3), turn=pose.brows)
    nose = fill("M-6 -26 Q0 -30 6 -26 Q4 -20 0 -21 Q-4 -20 -6 -26Z", "#b8603c") + line("M-3 -24.5H-2M2 -24.5H3", INK, 1.8)
    return (part("ape-skull") + line(face, "#5e2c14", 1.6) + form(face, SKIN, cheeks) + eyes(pose) + brow
            + at(0, 0, brow, flip=True) + nose + mouth(pose.mouth, pose.jaw) + ("" if pose.drip is None else mush(pose.drip)))


# The body

@dataclass
class Pose:
    """A hand is (x, y, turn, drawing); `left` is the one on the left of the picture. `held` lies behind the hands."""
    left: tuple = (-20, -32, 75, "ape-palm")
    right: tuple = (20, -32, -75, "ape-palm")
    lean: float = 0
    stretch: float = 1
    tilt: float = 0
    kick: tuple = (0, 0)
    wag: float = 0
    eyes: str = "open"
    gaze: tuple = (0, 0)
    lid: float = 0
    brows: float = 0
    mouth: str = "flat"
    jaw: float = 0
    flush: float = 0
    drip: float = None
    held: str = ""
    around: str = ""


def arm(side, hand):
    shoulder, wrist = (side * 27, -68), hand[:2]
    slack = max(8, 62 - math.dist(shoulder, wrist))
    x, y = between(shoulder, wrist)
    elbow = (x + side * slack * 1.1, y + slack * (0.5 if wrist[1] > -120 else 0))
    return limb(f"M{pair(shoulder)} Q{pair(elbow)} {pair(wrist)}", 12)


def monkey(pose):
    tail = at(-30, -14, limb("M0 0 C-44 8 -34 -34 -46 -54 C-56 -74 -82 -62 -74 -44 C-69 -35 -57 -42 -62 -49", 8), turn=pose.wag)
    legs = "".join(limb(f"M{side * 24} -16 Q{side * 52} {-42 - kick} {side * 46} {-12 - kick}", 16)
                   + at(side * 48, -13 - kick, part("ape-foot"), 1.1, side * (20 + kick), flip=side < 0)
                   for side, kick in zip((-1, 1), pose.kick))
    hands = ((-1, pose.left), (1, pose.right))
    upper = (part("ape-trunk") + at(0, -76, head(pose), turn=pose.tilt) + "".join(arm(*hand) for hand in hands) + pose.held
             + "".join(at(x, y, part(name), turn=turn, flip=side < 0) for side, (x, y, turn, name) in hands))
    squashed = group(at(0, 0, upper, turn=pose.lean), transform=f"scale({pose.stretch ** -0.7:.3f} {pose.stretch:.3f})")
    return at(0, FLOOR, tail + squashed + legs + pose.around, SIZE)


# What flies about

def streaks(d):
    return line(d, "#fff6dc", 1.8, 0.75)


def falling(name, x, y, turn=0):
    return streaks(f"M{x - 9} {y - 34}v-26M{x} {y - 40}v-34M{x + 9} {y - 34}v-22") + at(x, y, part(name), turn=turn)


def stars(y, phase, size=0.34):
    return "".join(at(40 * math.cos(phase + i * 2.1), y + 9 * math.sin(phase + i * 2.1), sprite("star"), size, phase * 60)
                   for i in range(3))


def droplets(reach, colour, y=-116):
    drop = inked("M-7 0 C2 -6 6 -3 6 0 C6 3 2 6 -7 0Z", colour, pen=0.6, outline=1.4)
    return "".join(at(side * (34 + 40 * t), y - 46 * t + 50 * t * t, drop, 1 - 0.4 * t, side * (110 * t - 50), flip=side < 0)
                   for side in (-1, 1) for t in (reach * 0.5, 0.5 + reach * 0.5))


def crash(y, size):
    spikes = polyline([(r * math.cos(i * math.pi / 9), 0.6 * r * math.sin(i * math.pi / 9)) for i, r in enumerate((30, 15) * 9)])
    return at(0, y, inked(spikes + "Z", "#ffe24a", outline=2), size)


def sign(d, x, y, size):
    return at(x, y, line(d, INK, 7.5) + line(d, "#ffe24a", 4), size, 12)


QUESTION, SHOUT = "M-7 -12 C-6 -23 10 -22 8 -12 C7 -7 0 -7 0 0 M0 9 V9.2", "M0 -20 V0 M0 9 V9.2"


# The shots

def laughing(t):
    """He rocks from one side to the other, with one guffaw on the way."""
    heave = math.sin(math.pi * t)
    return Pose(left=(-24, -34 - 4 * heave, 80, "ape-palm"), right=(70 + 8 * heave, -70 - 8 * heave, 104 - 18 * heave, "ape-pointing"),
                lean=10 * t - 6, stretch=0.95 + 0.1 * heave, tilt=16 * t - 11, kick=(16 * t, 16 - 16 * t), wag=20 * t - 8,
                eyes="merry", brows=10, mouth="laugh", jaw=5 + 10 * heave, around=droplets(t, "#8fdcf6"))


def holding(x, y, turn, thing="ape-banana"):
    return dict(right=(x + 9, y + 10, turn - 70, "ape-fist"), held=at(x, y, part(thing), turn=turn))


def bonked():
    before = [laughing(0.1), laughing(0.35)]
    for pose, y in zip(before, (-212, -180)):
        pose.around = falling("ape-banana", -4, y, 70)
    hit = Pose(left=(-66, -84, -50, "ape-palm"), right=(66, -84, 50, "ape-palm"), stretch=0.8, kick=(22, 22), wag=26,
               eyes="screwed", brows=-18, mouth="round", jaw=10, around=crash(-128, 1.2) + at(0, -136, part("ape-banana"), turn=86))
    dazed = []
    for i in range(6):
        t = (i + 1) / 7
        flight = at(66 * t, -140 - 230 * t * (1 - t) + 34 * t, part("ape-banana"), turn=86 + 290 * t)
        dazed.append(Pose(left=(-40 + 5 * (-1) ** i, -128, 48, "ape-palm"), right=(50 + 3 * i, -50 - 7 * i, 40, "ape-palm"),
                          stretch=(0.92, 1.07, 1.02, 0.98, 1, 1)[i], tilt=7 * math.sin(i * 1.4), kick=(max(0, 14 - 6 * i),) * 2,
                          wag=20 - 5 * i, eyes="screwed" if i < 2 else "open", gaze=(0.3 + 0.12 * i, -1), brows=14,
                          mouth="round", jaw=max(0, 7 - 2 * i), around=stars(-160, i * 0.9, 0.36 - 0.04 * i) + flight))
    caught = [Pose(**holding(66, -92 + dip, 14), tilt=5 + i, eyes="wide" if i < 2 else "open", gaze=(1, 0.2), wag=8 * (-1) ** i,
                   mouth="laugh" if i < 2 else "lick", jaw=(3, 8, 0, 5, 10)[i], stretch=1 + 0.01 * i,
                   around=at(88, -122, sprite("sparkle"), (0.4, 1, 1.4, 1, 0.5)[i]))
              for i, dip in enumerate((8, 2, -2, -3, -2))]
    winding = [Pose(**holding(70 + 6 * i, -102 - 10 * i, 24 + 14 * i), lean=3 + 3 * i, tilt=-3 * i, gaze=(1, -0.4), lid=0.35,
                    brows=-16, mouth="laugh", kick=(4 + 5 * i, 0), wag=-6 * i) for i in range(3)]
    return before + [hit] + dazed + caught + winding


def swinging(x, y, turn, lean):
    return Pose(**holding(x, y, turn), lean=lean, eyes="merry", brows=-10, mouth="laugh", jaw=5,
                around=streaks(f"M{x + 22} {y - 26}q24 -8 34 -34M{x + 28} {y - 10}q28 -8 40 -36"))


def gripping(thing, y=-44, shake=0):
    return dict(left=(-13 + shake, y + 12, 80, "ape-fist"), right=(15 + shake, y + 2, -80, "ape-fist"),
                held=at(2 + shake, y - 10, thing))


def squeezing(i):
    shake = 1.6 * (-1) ** i
    bulge = at(-2, -18, inked(oval(0, 0, 7 + 1.8 * i, 9 + i), "#ffd83a", outline=OUTLINE)) if i else ""
    return Pose(**gripping(part("ape-banana") + bulge, -38, shake), stretch=1 - 0.025 * i, tilt=shake * 1.5, kick=(4 * i, 4 * i),
                wag=7 * i, eyes="screwed", brows=-22, mouth="teeth", flush=0.09 * i, around=droplets(i / 4, "#8fdcf6", -128) if i > 1 else "")


def popping(i):
    y = (-112, -172, -222)[i]
    return Pose(**gripping(part("ape-peel"), -42), stretch=(1.1, 1.06, 1)[i], kick=(18 - 8 * i,) * 2, wag=24 - 10 * i,
                eyes="screwed" if i == 0 else "wide", gaze=(0, 1), mouth="round", jaw=6 - 2 * i,
                around=streaks(f"M-7 {y + 26}v26M2 {y + 30}v36M10 {y + 26}v22") + at(2, y, part("ape-fruit")))


def wondering(i):
    """He peers into the empty peel, and then it dawns on him."""
    looks_up = i > 3
    mark = sign(SHOUT, 62, -158, 0.8 + 0.3 * (i - 4)) if looks_up else sign(QUESTION, 62, -152, (0.5, 0.9, 1.15, 1)[i])
    return Pose(**holding(30, -54 - 3 * min(i, 3), -14 * min(i, 3), "ape-peel"), left=(-42, -122 + 4 * (-1) ** i, 40, "ape-palm"),
                tilt=(4, 8, 11, 12, 2, -4)[i], stretch=1.03 if looks_up else 1, wag=4 * i, eyes="wide" if looks_up else "open",
                gaze=(0, -1) if looks_up else (0.6, 1), brows=14 if looks_up else -8, mouth="round" if looks_up else "flat", around=mark)


def cowering(i):
    return Pose(**holding(60, -84 - 4 * i, 20, "ape-peel"), left=(-62, -84 - 6 * i, -30, "ape-palm"), stretch=1 - 0.04 * i,
                kick=(5 * i, 5 * i), wag=24, eyes="wide", gaze=(0, -1), brows=20, mouth="round", jaw=6 + 3 * i,
                around=falling("ape-fruit", 0, (-222, -194, -166)[i], 170))


def splat():
    rng = random.Random(4)
    lumps = "".join(inked(blob(rng, 66 * math.cos(a), -126 - 52 * math.sin(a), r, r), MUSH, outline=2)
                    + streaks(f"M{44 * math.cos(a):.0f} {-126 - 36 * math.sin(a):.0f}L{54 * math.cos(a):.0f} {-126 - 43 * math.sin(a):.0f}")
                    for a, r in ((i * 0.42 - 0.1, rng.uniform(4, 8)) for i in range(9)))
    return Pose(**holding(72, -72, 50, "ape-peel"), left=(-72, -66, -80, "ape-palm"), stretch=0.78, kick=(24, 24), wag=32,
                eyes="screwed", brows=-16, mouth="teeth", drip=0, around=lumps)


def sulking(i, frames=10):
    t = i / frames
    licks = i in (6, 7, 8)
    return Pose(**holding(44, -40, 24, "ape-peel"), left=(-24, -28, 95, "ape-palm"), stretch=0.97 + 0.012 * math.sin(math.tau * t),
                tilt=-4, wag=20 + 6 * math.sin(math.tau * t), gaze=(0.9, -0.6 if licks else 0), lid=0.82 if i == 3 else 0.2 if licks else 0.45,
                brows=12, mouth="lick" if licks else "flat", jaw=(i - 6) * 2 if licks else 0, drip=t)


def shot(name, poses):
    declare(name, [monkey(pose) for pose in poses], (-260, -250, 520, 440), zoom=1.5)


shot("Bigmonkey_spr1", [laughing(i / 8) for i in range(9)])
shot("Bigmonkey_spr2", bonked())
shot("Bigmonkey_spr3", [swinging(56, -84, -10, 0)])
shot("Bigmonkey_spr4", [swinging(12, -52, -30, -5)])
shot("Bigmonkey_spr5", [squeezing(i) for i in range(5)])
shot("Bigmonkey_spr6", [popping(i) for i in range(3)])
shot("Bigmonkey_spr7", [wondering(i) for i in range(6)])
shot("Bigmonkey_spr8", [cowering(i) for i in range(3)])
shot("Bigmonkey_spr9", [splat()])
shot("Banana_squeeze", [sulking(i) for i in range(10)])

BEAM = "M-34 -400 L34 -400 L196 166 L-196 166Z"
declare("Monkey_light", blur(group(graded(BEAM, "#ffe8b0", "#3f8c78", slant=0), opacity=0.4), 9)
        + blur(graded(oval(0, FLOOR - 2, 200, 36), "#c89c58", "#f6dc9c", slant=0), 4), (-240, -400, 480, 630), zoom=0.5)
declare("Monkey_shadow", glow(8, FLOOR, 160, 24, "#4e2418", 0.85, 0.6), centred(400), zoom=0.5)
