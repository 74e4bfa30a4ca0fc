"""Drawing kit: turns the flat shapes in svg/ into lit, outlined, posable sprites.

Conventions of the SVG files (a sprite is a top-level <g id="...">):
  class="f"       a form: gets gradient, shade, rim light and a coloured line.
                  Use an ellipse or absolute M L C Q Z. Omit Z to hide a seam.
  class="limb"    a form without a line whose top fades into the body behind it.
  class="in"      a marking, clipped to the form before it.
  class="l"       a drawn line.     class="cord"  an outlined stroke.
  data-joint="x"  the group turns about its own origin by pose["x"] degrees.
  <use href="#arm" data-skin="#fac092">  inserts a drawing and fills in its {skin}.
                  data-side="far" also darkens it.
                  data-part="eye" lets pose["eye"] name another drawing to insert.
"""
import colorsys
import itertools
import math
import re
import xml.etree.ElementTree as ET
from pathlib import Path

INK = "#2b1620"
SHADOW = "#0a2a30"
ROUND = 'stroke-linejoin="round" stroke-linecap="round"'
DRAWINGS = {}
_serial = itertools.count()


def load_drawings(folder):
    """Makes the drawings of folder known by their ids. The kit's own and those beside a sheet are loaded for it."""
    for file in sorted(folder.glob("*.svg")):
        DRAWINGS.update((node.get("id"), node) for node in ET.parse(file).getroot() if node.get("id"))


load_drawings(Path(__file__).parent / "svg")


def new_id():
    return f"n{next(_serial)}"


# Colour

def channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def to_hex(rgb):
    return "#" + "".join(f"{round(255 * min(1, max(0, c))):02x}" for c in rgb)


def mix(a, b, t):
    return to_hex(x + (y - x) * t for x, y in zip(channels(a), channels(b)))


def darker(colour, t):
    """Shade gains saturation and turns toward violet; it is never grey."""
    h, s, v = colorsys.rgb_to_hsv(*channels(colour))
    turn = (0.72 - h + 0.5) % 1 - 0.5
    h = (h + math.copysign(0.07 * t, turn)) % 1
    return to_hex(colorsys.hsv_to_rgb(h, min(1, s + 0.36 * t), v * (1 - 0.72 * t)))


def lighter(colour, t):
    """Light brightens a colour before it pales it, so dark hair keeps its hue."""
    h, s, v = colorsys.rgb_to_hsv(*channels(colour))
    return mix(to_hex(colorsys.hsv_to_rgb(h, s, min(1, v + 0.4 * t))), "#fff8cf", t * v)


# Plain SVG

def at(x, y, body, scale=1, turn=0, flip=False):
    return (f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.1f}) '
            f'scale({-scale if flip else scale:.3f} {scale:.3f})">{body}</g>')


def group(body, **attrs):
    return f"<g {attributes(attrs)}>{body}</g>"


def attributes(attrs):
    return " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())


def fill(d, paint, opacity=1):
    return f'<path d="{d}" fill="{paint}" opacity="{opacity:.2f}"/>'


def line(d, paint, width, opacity=1):
    return (f'<path d="{d}" fill="none" stroke="{paint}" stroke-width="{width:.2f}" '
            f'stroke-opacity="{opacity:.2f}" {ROUND}/>')


def clip(d, body):
    name = new_id()
    return f'<clipPath id="{name}"><path d="{d}"/></clipPath><g clip-path="url(#{name})">{body}</g>'


def blur(body, amount):
    name = new_id()
    return (f'<filter id="{name}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feGaussianBlur stdDeviation="{amount}"/></filter><g filter="url(#{name})">{body}</g>')


def graded(d, *colours, slant=0.35):
    """Fills d from top (a little left) to bottom with evenly spaced colours."""
    name = new_id()
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>'
                    for i, c in enumerate(colours))
    return (f'<linearGradient id="{name}" x2="{slant}" y2="1">{stops}</linearGradient>'
            + fill(d, f"url(#{name})"))


def glow(x, y, rx, ry, colour, opacity, core=0.0):
    """A soft spot of light or shadow; much cheaper than a blur."""
    name = new_id()
    return (f'<radialGradient id="{name}"><stop offset="{core}" stop-color="{colour}"/>'
            f'<stop offset="{(1 + core) / 2}" stop-color="{colour}" stop-opacity=".38"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            + fill(oval(x, y, rx, ry), f"url(#{name})", opacity))


def text(x, y, words, size, colour="#fff6dc", edge=INK, fat=0.06):
    """Centred lettering. Stroking it in its own colour fattens the font."""
    def layer(dy, paint, width):
        return (f'<text x="{x}" y="{y + size * (0.36 + dy):.2f}" font-size="{size}" fill="{paint}" '
                f'stroke="{paint}" stroke-width="{width * size:.2f}">{words}</text>')
    back = layer(0.07, edge, fat + 0.2) + layer(0, edge, fat + 0.2) if edge else ""
    return (f'<g font-family="Comfortaa" font-weight="bold" text-anchor="middle" {ROUND}>'
            f'{back}{layer(0, colour, fat)}</g>')


# Outlines

def pair(p):
    return f"{p[0]:.2f} {p[1]:.2f}"


def between(p, q, t=0.5):
    return p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t


def polyline(points):
    return "M" + " L".join(map(pair, points))


def oval(x, y, rx, ry):
    k = 0.5523
    p = [pair((x + a * rx, y + b * ry)) for a, b in (
        (1, 0), (1, k), (k, 1), (0, 1), (-k, 1), (-1, k), (-1, 0),
        (-1, -k), (-k, -1), (0, -1), (k, -1), (1, -k), (1, 0))]
    return f"M{p[0]} C{' '.join(p[1:])}Z"


def smooth(points):
    """A closed curve that rounds off every corner of a polygon."""
    ahead = points[1:] + points[:1]
    return (f"M{pair(between(points[-1], points[0]))}"
            + "".join(f"Q{pair(p)} {pair(between(p, q))}" for p, q in zip(points, ahead)) + "Z")


def ring(rng, x, y, rx, ry, count, wobble):
    start = rng.uniform(0, math.tau)
    steps = [(start + math.tau * (i + rng.uniform(-0.2, 0.2)) / count,
              1 + rng.uniform(-wobble, wobble)) for i in range(count)]
    return [(x + rx * r * math.cos(a), y + ry * r * math.sin(a)) for a, r in steps]


def blob(rng, x, y, rx, ry, count=10, wobble=0.12):
    return smooth(ring(rng, x, y, rx, ry, count, wobble))


# Lighting

def form(d, colour, markings="", pen=1.3):
    """One lit volume: gradient, markings, shade crescent, rim light, line."""
    numbers = [float(n) for n in re.findall(r"-?\d*\.?\d+", d)]
    size = min(max(axis) - min(axis) for axis in (numbers[0::2], numbers[1::2]))
    depth = min(size * 0.17, 7)
    closed = d.rstrip().endswith("Z")

    def crescent(dx, dy, paint, opacity):
        return (f'<path transform="translate({dx:.2f} {dy:.2f})" fill-rule="evenodd" fill="{paint}" '
                f'fill-opacity="{opacity}" d="M-999 -999H999V999H-999Z{d}"/>')

    light = crescent(-depth * 0.8, -depth * closed, darker(colour, 0.62), 0.36)
    if closed:
        rim = pen * 0.5 + min(depth * 0.4, 1.5)
        light += crescent(rim * 0.8, rim, lighter(colour, 0.75), 0.6)
    base = graded(d, lighter(colour, 0.24), colour, darker(colour, 0.08)) if closed else fill(d, colour)
    return base + clip(d, markings + light) + line(d, darker(colour, 0.86), pen)


def fade_in(body, top, bottom):
    name = new_id()
    return (f'<linearGradient id="{name}g" gradientUnits="userSpaceOnUse" x2="0" y1="{top}" y2="{bottom}">'
            '<stop stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient>'
            f'<mask id="{name}"><path d="M-99 -99H99V99H-99Z" fill="url(#{name}g)"/></mask>'
            f'<g mask="url(#{name})">{body}</g>')


# Sprites

def sprite(name, pose=None, outline=4.4, **slots):
    """The finished sprite: a fat ink silhouette with the lit forms on top."""
    ink, paint = _draw(DRAWINGS[name], pose or {}, slots, outline)
    return (ink if outline else "") + paint


def inked(name, pose=None, outline=4.4, **slots):
    """The ink silhouette and the lit forms of a sprite, apart."""
    return _draw(DRAWINGS[name], pose or {}, slots, outline)


def aura(name, pose, width, colour, **slots):
    """The silhouette alone, widened and recoloured: the glow of a selected hero."""
    return _draw(DRAWINGS[name], pose or {}, slots, width)[0].replace(INK, colour)


def split(name, in_front):
    """Parts one drawing into two, "name-back" and "name-front", by which of its parts lie in front.

    The parts keep their order; the front ones have to come last in the drawing for the two to look like the whole."""
    node = DRAWINGS[name]
    for suffix, front in (("-back", False), ("-front", True)):
        part = ET.Element(node.tag, node.attrib)
        part.extend(child for child in node if bool(in_front(child)) == front)
        DRAWINGS[name + suffix] = part
    return name + "-back", name + "-front"


def left_off(cover, body):
    """The body, except wherever the cover is drawn."""
    name = new_id()
    blacken = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0"
    return (f'<filter id="{name}f"><feColorMatrix type="matrix" values="{blacken}"/></filter>'
            f'<mask id="{name}" maskUnits="userSpaceOnUse" x="-999" y="-999" width="1998" height="1998">'
            f'<path d="M-999 -999H999V999H-999Z" fill="#fff"/><g filter="url(#{name}f)">{cover}</g></mask>'
            f'<g mask="url(#{name})">{body}</g>')


def _draw(node, pose, slots, outline):
    """Returns the ink layer and the paint layer of one element."""
    tag = node.tag.split("}")[1]
    attrs = {k: v.format(**slots) for k, v in node.attrib.items() if k != "id"}
    if tag not in ("g", "use"):
        return _shape(tag, attrs, "", slots, outline)
    data = {k[5:]: attrs.pop(k) for k in list(attrs) if k.startswith("data-")}
    move = pose.get(data.pop("joint", None), 0)
    turn, dx, dy = move if isinstance(move, tuple) else (move, 0, 0)
    attrs["transform"] = f"{attrs.get('transform', '')} translate({dx:.2f} {dy:.2f}) rotate({turn:.2f})".strip()
    slots = {**slots, **data}
    children = [DRAWINGS[pose.get(data.get("part"), attrs.pop("href")[1:])]] if tag == "use" else list(node)
    layers = []
    for i, child in enumerate(children):
        if child.get("class") == "f":
            following = itertools.takewhile(lambda c: c.get("class") == "in", children[i + 1:])
            markings = "".join(_draw(c, pose, slots, outline)[1] for c in following)
            own = {k: v.format(**slots) for k, v in child.attrib.items()}
            layers.append(_shape(child.tag.split("}")[1], own, markings, slots, outline))
        elif child.get("class") != "in":
            layers.append(_draw(child, pose, slots, outline))
    return tuple(group("".join(layer[k] for layer in layers), **attrs) for k in (0, 1))


def _shape(tag, attrs, markings, slots, outline):
    kind = attrs.pop("class", "")
    if slots.get("side") == "far" and attrs.get("fill", "").startswith("#"):
        attrs["fill"] = darker(attrs["fill"], 0.14)
    d = attrs.get("d")
    if tag == "ellipse":
        d = oval(*(float(attrs.get(k, 0)) for k in ("cx", "cy", "rx", "ry")))
    width, stroke = float(attrs.get("stroke-width", 1.3)), attrs.get("stroke", INK)
    if kind == "f":
        return line(d, INK, outline), form(d, attrs["fill"], markings, width)
    if kind == "limb":
        return line(d, INK, outline), fade_in(form(d, attrs["fill"], pen=0), -6, 6)
    if kind == "cord":
        return line(d, INK, width + outline + 0.8), (
            line(d, darker(stroke, 0.86), width + 2) + line(d, stroke, width)
            + at(-width * 0.18, -width * 0.18, line(d, lighter(stroke, 0.4), width * 0.3)))
    if kind == "l" or (kind == "in" and "stroke" in attrs):
        return "", line(d, stroke, width, float(attrs.get("opacity", 1)))
    return "", f"<{tag} {attributes(attrs)}/>"


PLAY = 0.36  # drawing units to view units, for a standing figure
PLAY_OUTLINE = 6  # small figures need a relatively fatter silhouette
HEROES = {"jack": "#35e0f6", "anna": "#ff4fc0", "louis": "#ffd83a", "doctor": "#3fd070"}


def figure(name, x, y, pose=None, scale=PLAY, flip=False, halo=None, **slots):
    """A sprite standing on (x, y) with its contact shadow. At play size a pale rim lifts it off the forest."""
    art = sprite(name, pose, PLAY_OUTLINE if scale < 0.5 else 4.2, **slots)
    if halo:
        art = aura(name, pose, 19, halo, **slots) + art
    elif scale < 0.5:
        art = group(aura(name, pose, 11.5, "#fff6d0", **slots), opacity=0.85) + art
    return glow(x + 4 * scale, y - scale, 52 * scale, 13 * scale, "#4e2418", 0.5, 0.45) + at(x, y, art, scale, flip=flip)


# Rig. A pose maps a joint to degrees clockwise, or to (degrees, dx, dy).

STAND = {"hip-near": 7, "ankle-near": -7, "hip-far": -9, "ankle-far": 9,
         "shoulder-near": 16, "elbow-near": -30, "shoulder-far": -20, "elbow-far": -38}

# Resting poses that tell who is who before the face is seen.
REST = {
    "jack": {**STAND, "body": -2, "head": -3, "shoulder-near": 52, "elbow-near": -92,
             "shoulder-far": -42, "elbow-far": -100, "hip-near": 14, "ankle-near": -12, "hip-far": -11, "ankle-far": 13},
    "anna": {**STAND, "head": 5, "shoulder-near": 34, "elbow-near": -26, "shoulder-far": -58, "elbow-far": -38,
             "hip-near": 15, "ankle-near": -15, "hip-far": -12, "knee-far": 10, "ankle-far": 2},
    "louis": {**STAND, "head": -6, "shoulder-near": 6, "elbow-near": -66, "shoulder-far": -58, "elbow-far": -42},
    "doctor": {**STAND, "body": 2, "head": 3, "shoulder-near": 12, "elbow-near": -14, "shoulder-far": -34, "elbow-far": -88},
    "islander": {**STAND, "shoulder-far": -34, "elbow-far": -44, "upright-far": 80},
}

# One leg through contact, down, passing, up, push-off and swing: hip, knee, ankle.
STRIDE = [(-34, 2, 10), (-30, 32, -2), (-4, 8, -4), (18, 2, -12),
          (30, 10, -20), (24, 58, -14), (-24, 88, -26), (-52, 52, -6)]
BOB = [1.5, 3, 0, -1.5]


def walk(frame, staff=False):
    """Frame 0 to 7 for any two-legged sprite; the far side runs four frames later."""
    phase = math.tau * frame / 8
    lean = 5
    pose = {"body": (lean, 0, BOB[frame % 4]), "head": -3 + 2.5 * math.sin(2 * phase - 1),
            "trail": 10 * math.sin(2 * phase - 2)}
    for side, shift, inward in (("near", 0, 4), ("far", 4, -4)):
        hip, knee, ankle = STRIDE[(frame + shift) % 8]
        swing = math.cos(phase + shift * math.pi / 4)
        shoulder, elbow, slide = 50 * swing, -36 + 8 * swing, inward - 4 * swing
        if staff and side == "far":
            shoulder, elbow, slide = -50 + 5 * swing, -50, 0
        pose.update({f"hip-{side}": (hip - lean, inward, 0), f"knee-{side}": knee, f"ankle-{side}": ankle,
                     f"shoulder-{side}": (shoulder, slide, 0), f"elbow-{side}": elbow,
                     f"upright-{side}": -lean - shoulder - elbow})  # carried things hang plumb
    return pose


def trot(frame):
    """Frame 0 to 3 for any four-legged sprite; diagonal legs move together."""
    phase = math.tau * frame / 4
    pose = {"body": (2 * math.sin(phase), 0, (2, -3)[frame % 2]),
            "head": 5 * math.cos(2 * phase) + 2 * math.sin(phase), "trail": 18 * math.sin(phase - 1)}
    for leg, shift in (("fore-near", 0), ("hind-far", 0), ("fore-far", math.pi), ("hind-near", math.pi)):
        lift = max(0, -math.sin(phase + shift))
        fore = leg.startswith("fore")
        pose[leg] = -27 * math.cos(phase + shift) - (30 if fore else 4) * lift
        pose["low-" + leg] = (75 if fore else -42) * lift
    return pose
