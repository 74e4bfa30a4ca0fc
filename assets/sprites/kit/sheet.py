"""Declares sprites. Every .py file in a folder beside kit/ is a sheet: its sprites are packed and loaded together.

A file whose name begins with "_" is no sheet, only drawing code for its neighbours.
All lengths are view units (the view is 800 x 480), and a sprite's origin is the point (0, 0) of its drawing.
"""
DECLARED = []


def declare(name, frames, area, shape=None, zoom=2, tiled=False, places=None):
    """Adds the sprite `name`.

    frames  one piece of SVG, or a list of them.
    area    (left, top, width, height) around the origin; nothing outside it is kept, empty margins cost nothing.
    shape   what the sprite collides with: circle(), ellipse(), box() or polygon(), or a list with one for each frame.
            A sprite without one touches nothing.
    zoom    pixels to the unit. Raise it for a sprite that is drawn enlarged, lower it for a soft glow.
    tiled   the picture repeats seamlessly and keeps its whole area.
    places  named areas (left, top, width, height) of the picture that the game has to know, such as where a figure
            stands in a scene; each is the constant Rect `name_place` beside the sprite.
    """
    frames = [frames] if isinstance(frames, str) else list(frames)
    shapes = shape if isinstance(shape, list) else [shape] if shape else []
    if len(shapes) not in (0, 1, len(frames)):
        raise ValueError(f"{name}: {len(shapes)} shapes for {len(frames)} frames")
    DECLARED.append(dict(name=name, frames=frames, area=area, shapes=shapes, zoom=zoom, tiled=tiled,
                         places=places or {}))


def centred(width, height=None):
    """An area with the origin in its middle."""
    height = width if height is None else height
    return -width / 2, -height / 2, width, height


def polygon(*points):
    """A convex outline."""
    return {"kind": "polygon", "points": points}


def box(left, top, width, height):
    return polygon((left, top), (left + width, top), (left + width, top + height), (left, top + height))


def ellipse(rx, ry, x=0, y=0):
    return {"kind": "ellipse", "points": ((x, y), (rx, ry))}


def circle(radius, x=0, y=0):
    return ellipse(radius, radius, x, y)
