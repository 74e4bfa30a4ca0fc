"""A throat for people and animals: a buzz at some pitch, and breath, through the resonances of a mouth."""
import numpy as np

from .catalogue import RATE
from .waves import count, curve, cycles, flutter, moving_noise, shaped, wander

# The three lowest resonances of a man's mouth, in hertz.
MOUTHS = {
    "ee": (280, 2250, 2950), "eh": (550, 1800, 2500), "a": (700, 1650, 2450), "ah": (740, 1150, 2500),
    "uh": (600, 1200, 2450), "aw": (570, 860, 2450), "oh": (450, 820, 2450), "oo": (310, 800, 2300),
    "w": (290, 620, 2200), "l": (340, 1250, 2800), "r": (420, 1150, 1550), "m": (240, 1000, 2200),
}
UPPER_RESONANCES = (3400, 4400, 5400, 6400, 7400)
HIGHEST_HARMONIC = 9000
SPOKEN = {0: 0, 0.12: 1, 0.65: 0.8, 1: 0}


def mouth_response(seconds, sounds, size):
    """How the mouth, moving evenly through sounds, passes each frequency at each sample index."""
    shapes = [MOUTHS[name] for name in sounds.split()]
    moving = [curve(seconds, track) / size for track in zip(*shapes)]

    def response(at, frequencies):
        total = 1
        for centre in [track[at] for track in moving] + [upper / size for upper in UPPER_RESONANCES]:
            width = 80 / size + 0.06 * centre
            total = total * centre ** 2 / (centre ** 2 - frequencies ** 2 + 1j * frequencies * width)
        return total
    return response


def voice(seconds, pitch, sounds, level=None, size=1.0, breath=0.08, soft=1.0, rough=0.0, tremble=(0, 0)):
    """One unbroken cry or syllable.

    pitch, level and breath (the share of air, 0 to 1) are curves; sounds are names of MOUTHS, such as "w ah oo".
    size is that of the throat, 1 for a man. soft runs from 0.5, pressed, to 2, flute-like. rough, up to 1, makes a
    growl of it. tremble is a vibrato: (times a second, share of the pitch).
    """
    pitch = curve(seconds, pitch) * (1 + 0.008 * wander(seconds, 25) + (0.006 + 0.09 * rough) * wander(seconds, 140)
                                     + tremble[1] * np.sin(cycles(seconds, tremble[0])))
    phase, response = cycles(seconds, pitch), mouth_response(seconds, sounds, size)
    every, at = np.arange(count(seconds)), np.arange(0, count(seconds), RATE // 1000)

    numbers = np.arange(1, int(HIGHEST_HARMONIC / pitch.min()) + 1)[:, None]
    harmonics = numbers * pitch[at]
    weights = response(at, harmonics) / numbers ** soft * np.clip(4 - 4 * harmonics / HIGHEST_HARMONIC, 0, 1)
    weights /= np.sqrt((np.abs(weights) ** 2).sum(axis=0))
    buzz = sum((np.interp(every, at, weight) * np.exp(1j * number * phase)).imag
               for number, weight in enumerate(weights, 1))
    buzz *= 1 + 0.06 * wander(seconds, 60) + rough * (0.45 * np.sin(phase / 2) + 0.4 * wander(seconds, 90))

    air = moving_noise(seconds, lambda at, f: response(at, f) * f / (f + 600) / (1 + (f / 3500) ** 2))
    breath = curve(seconds, breath)
    air *= 1 + 0.6 * (1 - breath) * np.cos(phase)
    return shaped((1 - breath) * buzz + breath * air, level or SPOKEN)


def aspirated(share=0.25):
    """The breath curve of a syllable that starts with an h."""
    return {0: 1, share * 0.6: 0.95, share: 0.12, 1: 0.2}


def rattled(samples, rate, depth=0.8):
    """samples chopped by a flapping tongue, lip or palate."""
    seconds = len(samples) / RATE
    return samples * flutter(seconds, curve(seconds, rate) * (1 + 0.15 * wander(seconds, 20)), depth)
