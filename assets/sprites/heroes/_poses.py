"""The heroes' poses. Each is a pair of a drawing's name and a pose of the rig: `figure(name, x, y, pose)` draws it.

Lengths are drawing units, with the ground at y = 0, and heroes face right.
"""
import copy
import math
import re
import xml.etree.ElementTree as ET
from pathlib import Path

from kit.drawing import DRAWINGS, PLAY, PLAY_OUTLINE, REST, at, aura, glow, group, load_drawings, new_id, sprite, walk

load_drawings(Path(__file__).parent / "svg")

FEET = 13.75  # below the origin of a hero's sprites
SVG = "{http://www.w3.org/2000/svg}"
MOUTHS = {"jack": (12, -8), "anna": (10, -8), "louis": (12, -5), "doctor": (13, -3)}  # on the head
MOUTH_COLOURS = {"jack": ("#fffdf4",), "anna": ("#fffdf4",), "louis": ("#7c1f2a", "#f47a78"),
                 "doctor": ("#4e3434", "#a8542a", "#ff9a2e")}  # the Doctor's mouth is his pipe


# Drawings

def _use(name, transform):
    return ET.Element(SVG + "use", href="#" + name, transform=transform)


def _part(hero, href, side):
    return next(node for node in hero if node.get("href") == href and node.get("data-side") == side)


def _head(hero):
    return next(node for node in hero if node.get("data-joint") == "head")


def _placing(node):
    """The (x, y) and the (across, down) scale of a part."""
    x, y, *scale = (float(n) for n in re.findall(r"-?\d*\.?\d+", node.get("transform")))
    return (x, y), ((scale or [1]) * 2)[:2]


def _register(drawing):
    name = new_id()
    DRAWINGS[name] = drawing
    return name


def variant(hero, eyes=None, mouth=None, marks=None, props=(), empty_handed=False, in_front=()):
    """The name of a copy of the hero with another face, with things (drawing, transform) before him, or with arms
    ("near", "far") in front of everything else."""
    drawing = copy.deepcopy(DRAWINGS[hero])
    head = _head(drawing)
    place = "translate({} {})".format(*MOUTHS[hero])
    if eyes:
        for node in head:
            if node.get("href") == "#eye":
                node.set("href", "#eye-" + eyes)
    if mouth:
        old = [node for node in head if node.get("fill", node.get("stroke")) in MOUTH_COLOURS[hero]]
        head.insert(list(head).index(old[0]), _use("mouth-" + mouth, place))
        for node in old:
            head.remove(node)
    if marks:
        head.append(_use(marks, place))
    for node in list(drawing):
        if empty_handed and node.get("href") == "#arm":
            node.set("data-holds", "nothing")
        if any(name == "shovel" for name, _ in props) and node.get("href") == "#shovel":
            drawing.remove(node)
    drawing.extend(_use(*prop) for prop in props)
    for side in in_front:
        arm = _part(drawing, "#arm", side)
        drawing.remove(arm)
        drawing.append(arm)
    return _register(drawing)


def head_of(name):
    """The name of a drawing of the figure's head alone, with the neck at its origin."""
    drawing = copy.deepcopy(DRAWINGS[name])
    head = _head(drawing)
    head.set("transform", "")
    drawing[:] = [head]
    return _register(drawing)


def at_play_size(name, pose):
    """The figure as in a level: with a pale rim, without a shadow, around the origin of a hero's sprites."""
    rim = group(aura(name, pose, 11.5, "#fff6d0"), opacity=0.85)
    return at(0, FEET, rim + sprite(name, pose, PLAY_OUTLINE), PLAY)


def shadow():
    return glow(1.5, FEET - 0.4, 19, 4.8, "#4e2418", 0.5, 0.45)


# Placing hands and feet

def _turned(point, degrees):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return point[0] * cos - point[1] * sin, point[0] * sin + point[1] * cos


def _bend(target, upper, lower, way):
    """The two angles of a hanging limb whose end lies on the target, and how far it falls short."""
    distance = math.hypot(*target)
    span = min(max(distance, 6), upper + lower - 0.01)
    aim = math.degrees(math.atan2(-target[0], target[1]))
    first = math.degrees(math.acos((upper ** 2 + span ** 2 - lower ** 2) / (2 * upper * span)))
    second = 180 - math.degrees(math.acos((upper ** 2 + lower ** 2 - span ** 2) / (2 * upper * lower)))
    return aim - way * first, way * second, max(0, distance - span)


class Body:
    """A hero who leans forward from the hips by some degrees and has lowered them by `drop`."""

    def __init__(self, hero, lean=0, drop=0, shift=0):
        self.hero, self.lean = hero, lean
        self.hip_height = -_placing(_part(DRAWINGS[hero], "#leg", "near"))[0][1]
        hips = _turned((0, -self.hip_height), lean)
        self.offset = shift - hips[0], drop - self.hip_height - hips[1]

    def by_neck(self, dx, dy):
        (x, y), _ = _placing(_head(DRAWINGS[self.hero]))
        x, y = _turned((x + dx, y + dy), self.lean)
        return x + self.offset[0], y + self.offset[1]

    def _own(self, point):
        return _turned((point[0] - self.offset[0], point[1] - self.offset[1]), -self.lean)

    def _in_limb(self, href, side, point):
        (x, y), (across, down) = _placing(_part(DRAWINGS[self.hero], href, side))
        own = self._own(point)
        return (own[0] - x) / across, (own[1] - y) / down

    def posed(self, hands, feet=((-13, 0), (13, 0)), head=0, trail=0, prop=None, **looks):
        """Hands are (x, y), soles (x, y) or (x, y, tilt), the near one first. A prop is (drawing, x, y, turn, scale)."""
        pose = {"body": (self.lean, *self.offset), "head": head, "trail": trail}
        for side, hand, (x, y, *tilt) in zip(("near", "far"), hands, feet):
            target = self._in_limb("#arm", side, hand)
            shoulder, elbow, short = _bend(target, 14, 17, -1)
            slide = min(short, 14) / math.hypot(*target)
            pose[f"shoulder-{side}"] = shoulder, target[0] * slide, target[1] * slide
            pose[f"elbow-{side}"] = elbow
            pose[f"upright-{side}"] = -self.lean - shoulder - elbow
            hip, knee, _ = _bend(self._in_limb("#leg", side, (x, y - self.hip_height * 0.24)), 18, 15, 1)
            pose[f"hip-{side}"], pose[f"knee-{side}"] = hip, knee
            pose[f"ankle-{side}"] = sum(tilt) - self.lean - hip - knee
        props = []
        if prop:
            name, x, y, turn, scale = prop
            x, y = self._own((x, y))
            props = [(name, f"translate({x:.1f} {y:.1f}) rotate({turn - self.lean:.1f}) scale({scale})")]
        looks = {"empty_handed": True, "in_front": ("near",), **looks}
        return variant(self.hero, props=props, **looks), pose


def sitting(hero, lean=0):
    body = Body(hero)
    return Body(hero, lean, body.hip_height - 12, -8)


SEATED_FEET = (24, 4, -70), (36, 2, -70)
WIDE_FEET = (-19, 0), (17, 0)


# Standing about

def _resting(hero, changes, **looks):
    return variant(hero, **looks), {**REST[hero], **changes}


def idle_gesture(hero):
    """The rest pose, then what the hero does when he is bored."""
    if hero == "jack":  # spits out a pip
        steps = ((-3, -8, None, "shut"), (-5, -14, None, "shut"), (-6, -17, "shut", "shut"), (4, 6, "shut", "round"),
                 (3, 7, None, "round"), (1, 3, None, "shut"), (-1, -2, "happy", None))
        gesture = [_resting(hero, {"body": body, "head": head, "trail": -1.5 * head, "elbow-far": -100 + 4 * body},
                            eyes=eyes, mouth=mouth) for body, head, eyes, mouth in steps]
    elif hero == "anna":  # spots something at her feet
        gesture = [_resting(hero, {"body": lean, "head": head, "trail": -2 * lean, "shoulder-far": arm, "elbow-far": elbow},
                            eyes=eyes, mouth=mouth)
                   for lean, head, arm, elbow, eyes, mouth in (
                       (2, 7, -62, -20, None, None), (5, 12, -60, -6, None, "shut"), (7, 15, -56, 4, None, "round"),
                       (3, 4, -64, -14, "wide", "round"), (0, -4, -60, -34, "happy", None))]
    elif hero == "louis":  # tosses his apple
        gesture = []
        for height, elbow, head in ((0, -20, 0), (8, -70, -8), (36, -66, -14), (54, -54, -19), (60, -46, -21),
                                    (50, -46, -17), (26, -50, -10), (-4, -24, 0), (2, -36, -4)):
            apple = "apple", f"translate(53 {-66 - height}) rotate({len(gesture) * 45 % 360}) scale(.52)"
            gesture.append(_resting(hero, {"elbow-far": elbow, "head": head, "trail": head}, props=[apple],
                                    empty_handed=True, eyes="happy" if len(gesture) > 6 else None))
    else:  # draws on his pipe
        gesture = [_resting(hero, {"body": body, "head": head, "shoulder-far": arm, "elbow-far": elbow}, eyes=eyes)
                   for body, head, arm, elbow, eyes in (
                       (2, 4, -56, -80, None), (1, 5, -78, -66, "shut"), (-1, -1, -86, -62, "shut"),
                       (-3, -8, -90, -62, "happy"), (-3, -12, -76, -70, "happy"), (-1, -8, -54, -80, None),
                       (1, -2, -40, -86, None))]
    return [(hero, REST[hero])] + gesture


def stunned(hero):
    body = Body(hero, -5, 6)
    return body.posed((body.by_neck(-30, 42), body.by_neck(28, 42)), WIDE_FEET, head=-12, eyes="dizzy", mouth="round")


# On the way

# One sole through two leaps: pushing off, trailing, swinging through, reaching, landing and carrying the weight.
LEAP = ((-27, -2, 35), (-31, -12, 55), (-29, -19, 70), (-22, -23, 70), (-13, -23, 55), (-1, -22, 30), (13, -21, 10),
        (22, -20, 0), (27, -14, -12), (30, -9, -22), (27, -4, -20), (19, -1, -8), (2, -8, 0), (-15, -4, 8))


def leap(hero, frame):
    """Frame 0 to 13: a leap from each foot. The game lifts the figure."""
    body = Body(hero, 8)
    size = body.hip_height / 44
    feet = [(x * size + hip, y * size, tilt) for (x, y, tilt), hip in ((LEAP[frame], -3), (LEAP[(frame + 7) % 14], 3))]
    _, pose = body.posed(((0, 0), (0, 0)), feet)
    swing = math.cos(math.tau * (frame - 2) / 14)
    bounce = math.sin(math.tau * (frame - 3) / 7)
    for side, forward in (("near", swing), ("far", -swing)):
        pose[f"shoulder-{side}"] = -55 * forward, 5 * forward, 0
        pose[f"elbow-{side}"] = -62 - 14 * forward
    return hero, {**pose, "head": -6 - 4 * bounce, "trail": 18 * bounce}


def stride(hero, frame):
    """Frame 0 to 7 of a walk."""
    return hero, walk(frame)


# At work

def digging(hero):
    poses = []
    for lean, drop, x, y, turn in ((-2, 0, 22, -58, -30), (-7, 0, 20, -68, -24), (12, 5, 28, -44, -28),
                                   (22, 10, 32, -33, -30), (10, 11, 30, -36, -68), (-12, 1, 24, -78, -150),
                                   (-5, 0, 26, -66, -105), (2, 2, 24, -54, -52)):
        hands = [(x + dx, y + dy) for dx, dy in (_turned((0, along), turn) for along in (-27, -2))]
        straining = turn < -60
        poses.append(Body(hero, lean, drop, -8).posed(
            hands, ((-24, 0), (8, 0)), head=lean * 0.2, trail=-lean, prop=("shovel", x, y, turn, 1.2),
            eyes="shut" if straining else None, mouth="wide" if turn < -140 else "shut", in_front=("far", "near")))
    return poses


def eating(hero):
    poses = []
    for x, y, head, eyes, mouth in ((42, 16, 3, "happy", "shut"), (44, 20, -3, "happy", "round"),
                                    (43, 17, 3, "happy", "shut"), (42, 8, 0, None, "round"),
                                    (40, -4, -8, None, "wide"), (29, -5, 2, "shut", "wide")):
        body = Body(hero, -2)
        apple = body.by_neck(x, y)
        poses.append(body.posed((body.by_neck(0, 32 + head), (apple[0] - 2, apple[1] + 12)), head=head,
                                prop=("apple", *apple, 10, 0.72), eyes=eyes, mouth=mouth, in_front=("near", "far")))
    return poses


def researching(hero):
    poses = []
    for lean, x, head, mouth in ((14, 44, 6, "shut"), (18, 50, 9, "shut"), (23, 56, 10, "round"), (20, 50, 12, "round"),
                                 (14, 42, 8, "shut"), (8, 40, -5, None)):
        body = Body(hero, lean, 16, -14)
        lens = body.by_neck(x - 4, -4)
        poses.append(body.posed(((-8, -24), (lens[0] - 12, lens[1] + 16)), ((-30, 0), (6, 0)), head=head, trail=-lean,
                                prop=("magnifier", *lens, -8, 0.95), mouth=mouth, in_front=("near", "far")))
    return poses


def sleeping(hero):
    poses = []
    for lean, head, mouth in ((-6, 12, "shut"), (-9, 6, "round"), (-12, -3, "round"), (-8, 8, "shut")):
        body = sitting(hero, lean)
        poses.append(body.posed((body.by_neck(2, 32), body.by_neck(20, 32)), SEATED_FEET, head=head, eyes="shut",
                                mouth=mouth))
    return poses


def smearing(hero):
    """Scoops mud up and slaps it on."""
    poses = []
    for lean, drop, hand, eyes in ((24, 16, (26, 46), None), (10, 8, (30, 22), None), (-5, 1, (22, -12), "shut"),
                                   (-2, 2, (6, -6), "happy")):
        body = Body(hero, lean, drop, -4)
        x, y = body.by_neck(*hand)
        poses.append(body.posed((body.by_neck(-6, 24), (x, y + 4)), WIDE_FEET, prop=("mud-splat", x, y - 3, lean * 5, 0.9),
                                eyes=eyes, mouth="shut", marks="mud-stripes", in_front=("near", "far")))
    return poses


def roaring(hero):
    poses = []
    for lean, head, lift in ((-8, -18, 0), (-5, -13, 6), (-10, -22, -5)):
        body = Body(hero, lean, 4)
        poses.append(body.posed((body.by_neck(-50, -6 + lift), body.by_neck(48, -4 - lift)), WIDE_FEET, head=head,
                                trail=head, eyes="shut", mouth="wide"))
    return poses


def climbing(hero):
    poses = []
    for rise, step in ((6, 1), (10, 0.3), (7, -1), (11, -0.3)):
        body = Body(hero, -6, -rise, -4)
        feet = (12, -rise - 12 + 9 * step, -40), (20, -rise - 12 - 9 * step, -40)
        poses.append(body.posed((body.by_neck(28, 16 - 9 * step), body.by_neck(42, 4 + 12 * step)), feet, head=-14,
                                mouth="shut"))
    return poses


def kindling(hero):
    poses = []
    for rub, size in ((-5, 0.7), (5, 0.78), (0, 0.74)):
        body = Body(hero, 20, 18, -18)
        poses.append(body.posed(((20 + rub, -36), (30 - rub, -38)), ((-34, 0), (0, 0)), head=4 + rub / 2,
                                prop=("campfire", 46, -17, rub, size), mouth="round"))
    return poses


def drumming(hero):
    poses = []
    for lean, beat in ((2, 1), (-3, 0), (-6, -1), (-2, -0.2)):
        body = sitting(hero, lean)
        poses.append(body.posed(((14, -46 + 12 * beat), (36, -48 - 10 * beat)), SEATED_FEET, head=6 * beat, trail=12 * beat,
                                prop=("drum", 32, -24, 8 * beat, 1.05), eyes="happy", mouth="round" if beat < 0 else "shut"))
    return poses


def flailing(hero):
    poses = []
    for wave in (1, 0, -1, 0.3):
        body = Body(hero, 5 * wave, 30)
        poses.append(body.posed((body.by_neck(-48, -8 + 14 * wave), body.by_neck(46, -8 - 14 * wave)), head=-8 - 4 * wave,
                                trail=20 * wave, eyes="wide", mouth="wide"))
    return poses


def presenting(hero):
    """Looks up at what he has found out."""
    body = Body(hero, -4)
    return body.posed((body.by_neck(-20, 34), body.by_neck(50, -16)), head=-12, mouth="round")
