"""Poses for the creatures, and the way a posed drawing becomes a sprite that stands on a zone."""
import math

from kit.drawing import DRAWINGS, PLAY_OUTLINE, at, aura, fill, glow, group, inked, left_off, sprite
from kit.sheet import circle, declare

FEET = 11  # below a walker's position
AREA = (-48, -52, 96, 76)
ZOOM = 3
LEGS = [f"{end}-{side}" for end in ("fore", "hind") for side in ("near", "far")]


def cycle(count):
    """The phase, in radians, of each frame of a loop."""
    return [math.tau * frame / count for frame in range(count)]


def keyed(keys, frame):
    """The angles of a looping table of key frames, at a frame that may lie between two of them."""
    before, share = math.floor(frame), frame % 1
    return [a + (b - a) * share for a, b in zip(keys[before % len(keys)], keys[(before + 1) % len(keys)])]


# One leap, from the push through flight to the landing: body, foreleg, its lower half, hind leg, its lower half.
LEAP = [(-8, -25, 80, 12, -5), (-12, -55, 85, 42, 5), (-4, -72, 30, 62, 15), (4, -58, 5, 48, 35),
        (10, -36, 0, 10, 30), (6, 0, 0, -28, 20), (1, 30, 25, -42, 10), (-4, 15, 75, -18, -10)]


def gallop(frame, reach=1.0):
    """Frame 0 to 7 of a leap. The game lifts the figure in frames 1 to 4; the far legs run a little late."""
    phase = math.tau * frame / 8
    body = LEAP[frame][0] * reach
    pose = {"body": body, "head": -0.6 * body + 4, "trail": -14 + 20 * math.sin(phase - 2),
            "ear": -14 + 10 * math.sin(phase - 1), "jaw": 5 + 5 * math.sin(phase)}
    for side, lag in (("near", 0), ("far", 0.6)):
        _, *angles = (reach * angle for angle in keyed(LEAP, frame - lag))
        pose.update(zip((f"fore-{side}", f"low-fore-{side}", f"hind-{side}", f"low-hind-{side}"), angles))
    return pose


def howl(frame, count):
    """The beast sits back, throws up its head, holds the note and comes down again."""
    rise = min(1, (frame + 1) / 3, (count - frame) / 3)
    quaver = (-1) ** frame * (0.6 + 0.4 * math.sin(frame)) * rise
    pose = {"body": (-19 * rise, 4 * rise, 7 * rise), "head": (-40 * rise + 2 * quaver, 0, -5 * rise),
            "jaw": 17 * rise + 4 * quaver, "ear": -22 * rise, "trail": 24 * rise + 5 * quaver}
    for side in ("near", "far"):
        pose.update({f"fore-{side}": 19 * rise, f"hind-{side}": -48 * rise, f"low-hind-{side}": 14 * rise})
    return {**pose, "eye": "shut-eye"} if rise > 0.5 else pose


def dazed(phase, sag=8):
    """Legs splayed and head reeling."""
    pose = {"body": (2 * math.sin(phase), 0, sag), "head": (12 + 7 * math.cos(phase), 2 * math.sin(phase), 3),
            "jaw": 12, "ear": -38, "trail": -34, "eye": "dizzy-eye"}
    pose.update({leg: (-1 if leg.startswith("fore") else 1) * (30 if leg.endswith("near") else 40) for leg in LEGS})
    return pose


class Model:
    """A drawing at play size. `shown_at` is the scale at which the game draws it standing."""

    def __init__(self, drawing, size, shown_at=1.0, feet=FEET):
        self.drawing, self.scale, self.feet = drawing, size / shown_at, feet / shown_at

    def place(self, art):
        return at(0, self.feet, art, self.scale)

    def body(self, pose, **slots):
        """A pale rim lifts it off the forest."""
        rim = group(aura(self.drawing, pose, 11.5, "#fff6d0", **slots), opacity=0.85)
        return self.place(rim + sprite(self.drawing, pose, PLAY_OUTLINE, **slots))

    def over(self, under, pose, under_pose=None):
        """This drawing in the pose as a layer over `under`, a model of the rest of the same figure, in its own pose.

        Its rim and its silhouette keep to where the layer beneath leaves the forest bare, so that the two layers
        together look like the figure drawn at once."""
        def painted_beneath():  # anew each time, as every drawing needs ids of its own
            return inked(under.drawing, under_pose, PLAY_OUTLINE)[1]

        ink, paint = inked(self.drawing, pose, PLAY_OUTLINE)
        rim = aura(self.drawing, pose, 11.5, "#fff6d0")
        beneath = aura(under.drawing, under_pose, 11.5, "#fff6d0") + painted_beneath()
        return self.place(group(left_off(beneath, rim), opacity=0.85) + left_off(painted_beneath(), ink) + paint)

    def attach(self, pose, name, art):
        """The art, carried to wherever the pose puts the joint or part of that name."""
        return self.place(group(art, transform=_transform_to(DRAWINGS[self.drawing], pose, name)))


def _transform_to(node, pose, name):
    move = pose.get(node.get("data-joint"), 0)
    turn, dx, dy = move if isinstance(move, tuple) else (move, 0, 0)
    own = f"{node.get('transform', '')} translate({dx:.2f} {dy:.2f}) rotate({turn:.2f}) "
    if name in (node.get("data-joint"), node.get("data-part")):
        return own
    used = DRAWINGS.get(node.get("href", "#")[1:])
    for child in node if used is None else [used]:
        if inner := _transform_to(child, pose, name):
            return own + inner
    return None


def shining_eye(colour):
    slit = "M-8 -6 L8 1 C5 8 -8 7 -8 -6Z"
    return glow(0, 0, 19, 15, colour, 0.5) + fill(slit, colour) + at(-0.5, 1, fill(slit, "#fffff0"), 0.55)


def shining_eyes(colour):
    """A pair around the origin, larger than life so that nobody takes it for a firefly."""
    return "".join(at(17 * side, 0, shining_eye(colour), 1.65, flip=side > 0) for side in (-1, 1))


def declare_predator(name, model, poses, eyes, anchor="eye", radius=11):
    """Declares an animation, and under the name with "_eyes" for "_spr" the same frames of its night eyes."""
    declare(name, [model.body(pose) for pose in poses], AREA, circle(radius), ZOOM)
    declare(name.replace("_spr", "_eyes"), [model.attach(pose, anchor, eyes) for pose in poses], AREA, zoom=ZOOM)
