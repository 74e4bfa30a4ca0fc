"""Comic words and the small pictures of floating labels."""
import math
import random

from dialogs._parts import BOLT
from kit.drawing import INK, SHADOW, at, blob, fill, form, graded, group, lighter, line, polyline, smooth, sprite, text
from kit.interface import inked, slab
from kit.sheet import centred, declare

WIDTHS = {"I": 0.42, "!": 0.4, "-": 0.5, "M": 0.98, "W": 1.08, "М": 0.98, "Ш": 1.04, "Ж": 1.04, "Ю": 1.14, "O": 0.9,
          "О": 0.9}


def lettering(word, size, colour):
    """Letters that swell toward the middle of the word and dance along an arc. Returns them and their width."""
    middle = (len(word) - 1) / 2
    sizes = [size * (1.12 - 0.26 * abs(i - middle) / max(middle, 1)) for i in range(len(word))]
    widths = [s * WIDTHS.get(letter, 0.78) for letter, s in zip(word, sizes)]
    x, backs, faces = -sum(widths) / 2, "", ""
    for i, (letter, s, width) in enumerate(zip(word, sizes, widths)):
        centre = x + width / 2
        place = dict(x=centre, y=centre * centre / 420 - 1 + (-1) ** i * 0.8, turn=centre / 4 + (-1) ** i * 4)
        backs += at(body=text(0, 0, letter, s, INK, INK, 0.14), **place)
        faces += at(body=text(0, 0, letter, s, colour, None, 0.13), **place)
        x += width
    return backs + faces, sum(widths)


def around(rx, ry, radii):
    return [(rx * r * math.cos(i * math.tau / len(radii)), ry * r * math.sin(i * math.tau / len(radii)))
            for i, r in enumerate(radii)]


def spiky(rng, rx, ry):
    return polyline(around(rx, ry, [rng.uniform(1.12, 1.34) if i % 2 else 0.88 for i in range(24)])) + "Z"


def cloudy(rng, rx, ry):
    return smooth(around(rx, ry, [(0.78, 1.2, 1.2)[i % 3] + rng.uniform(-0.03, 0.03) for i in range(33)]))


def comic(word, colour, outline_of):
    letters, width = lettering(word, 15, "#ffffff")
    bubble = outline_of(random.Random(word), width / 2 + 7, 16)
    return (at(1.2, 2, fill(bubble, SHADOW, 0.35)) + line(bubble, INK, 2.6)
            + graded(bubble, lighter(colour, 0.5), colour) + letters)


def sheet(words):
    """The English words, then the Russian ones."""
    return [comic(word[language], colour, outline_of) for language in (0, 1) for *word, colour, outline_of in words]


TINTED = "#f4f4f4"  # whoever shows the word gives it its colour

declare("Word_spr", sheet([
    ("HA-HA!", "ХА-ХА!", "#f0a03c", spiky),
    ("AWOO!", "У-У-У!", "#7f9cf0", cloudy),
    ("EEK!", "ПИ!", "#f7a8c4", cloudy),
    ("OINK!", "ХРЮ!", "#e0805a", spiky),
    ("MAA!", "МЕ-Е!", "#8fdcf0", cloudy),
    ("OOK!", "У-А!", "#ffd84a", cloudy),
    ("HEY!", "ЭЙ!", "#ff7a4a", spiky),
    ("HSSS!", "Ш-Ш!", "#8cd060", cloudy),
    ("YAY!", "УРА!", "#62d2f0", spiky),
    ("BONUS!", "БОНУС!", "#ffcf2e", spiky),
    ("GRRR!", "Р-Р-Р!", TINTED, spiky),
    ("MENU", "МЕНЮ", "#f6bc44", cloudy),
]), centred(132, 52), zoom=3)

declare("Word2_spr", sheet([
    ("YUM!", "НЯМ!", TINTED, cloudy),
    ("OOF!", "УФ!", TINTED, spiky),
    ("BZZZ!", "Ж-Ж!", TINTED, cloudy),
]), centred(120, 52), zoom=3)

ZED = "M-6 -7 L6.5 -8 L7 -4 L-1 3.5 L7 3 L7 7.5 L-7 8 L-7 4 L1 -3.5 L-6 -3Z"
SNORE = "".join(at(x, y, line(ZED, INK, 3 / size) + fill(ZED, "#ffffff"), size, turn)
                for x, y, size, turn in ((-9, 7, 0.48, -14), (-1, 2, 0.66, 6), (9, -6, 0.9, -8)))
CROSS = "M-7 -6 Q0 0 7 6 M7 -7 Q0 -1 -6 7"
declare("Zword_spr", [SNORE, line(CROSS, INK, 6.4) + line(CROSS, "#ffffff", 3.4)], centred(40), zoom=3)


def force_change(words, colour):
    half = 10 + 4.6 * len(words)
    shine = fill(slab(-half + 3, -8, 2 * half - 6, 7, 3.5), "#ffffff", 0.25)
    return (inked(slab(-half, -10, 2 * half, 20, 10), colour, shine, outline=2.4)
            + at(-half + 6, -1, inked(BOLT, "#ffd83a", pen=0.5, outline=2.2), 1.15) + text(5, 0, words, 13, "#ffffff", fat=0.1))


MOST_FORCE = 20
declare("Minus_spr", [force_change(f"-{n}", "#d8382e") for n in range(1, MOST_FORCE + 1)], centred(60, 34), zoom=3)
declare("Plus_spr", [force_change(f"+{n}", "#4cae30") for n in range(1, MOST_FORCE + 1)], centred(60, 34), zoom=3)


def bump(frame, frames=12):
    rng, t = random.Random(3), frame / (frames - 1)
    reach = 1 - (1 - t) ** 2
    puffs = stars = ""
    for i in range(7):
        turn, r = i * math.tau / 7, (9 - 8 * t * t) * rng.uniform(0.8, 1.1)
        puffs += form(blob(rng, 17 * reach * math.cos(turn), 13 * reach * math.sin(turn), r, r), "#fff3da", pen=0.6)
        if i % 2:
            stars += at(29 * reach * math.cos(turn + 0.4), 24 * reach * math.sin(turn + 0.4) - 4, sprite("star"),
                        0.26 - 0.12 * t, 200 * t)
    return group(puffs + stars, opacity=min(1, 3.2 - 3 * t))


declare("Bump_spr", [bump(frame) for frame in range(12)], centred(76))
