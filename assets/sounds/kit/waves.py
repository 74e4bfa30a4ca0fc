"""The raw materials of a sound: curves, tones, noises, and ways to put them together.

A sound is a numpy array of samples. Tones and noises come at a level of about 1, so that layers can be weighed
against each other; the final level is set when the sound is mastered.
"""
import zlib

import numpy as np

from .catalogue import RATE

chance = np.random.default_rng(0)


def seed(name):
    """Gives each sound its own run of chance, so that editing one never changes another."""
    chance.bit_generator.state = np.random.default_rng(zlib.crc32(name.encode())).bit_generator.state


def count(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(count(seconds)) / RATE


def decibels(gain):
    return 10 ** (gain / 20)


def hertz(key):
    """The frequency of a MIDI key; 60 is middle C."""
    return 440 * 2 ** ((key - 69) / 12)


# Curves

def curve(seconds, shape):
    """A value for every sample, from a number, a tuple of evenly spaced values, or {share of the time: value}."""
    if isinstance(shape, np.ndarray):
        return shape
    if not isinstance(shape, (tuple, dict)):
        return np.full(count(seconds), float(shape))
    points = shape if isinstance(shape, dict) else dict(zip(np.linspace(0, 1, len(shape)), shape))
    steps = np.arange(len(points))
    place = np.interp(np.linspace(0, 1, count(seconds)), list(points), steps)
    eased = place - 0.7 * np.sin(2 * np.pi * place) / (2 * np.pi)
    return np.interp(eased, steps, list(points.values()))


def shaped(samples, shape):
    return samples * curve(samples.shape[-1] / RATE, shape)


def struck(samples, attack=0.002):
    """samples under a quick rise and a decay that has died away by their end."""
    length = samples.shape[-1]
    place = np.linspace(0, 1, length)
    return samples * np.minimum(np.arange(length) / count(attack), 1) * np.exp(-5 * place) * (1 - place ** 4)


def wander(seconds, rate):
    """A smooth random curve between -1 and 1 that turns about rate times a second."""
    return curve(seconds, tuple(chance.uniform(-1, 1, int(seconds * rate) + 2)))


def cycles(seconds, pitch):
    """The phase, in radians, of something that vibrates at the curve pitch."""
    return 2 * np.pi * np.cumsum(curve(seconds, pitch)) / RATE


def flutter(seconds, rate, depth=1.0):
    """A gain that dips by depth, rate times a second."""
    return 1 - depth * (0.5 + 0.5 * np.cos(cycles(seconds, rate)))


# Tones

def tone(seconds, pitch, harmonics=(1,)):
    phase = cycles(seconds, pitch)
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


GLASS = {1: 1, 2.01: 0.2, 2.76: 0.22, 5.4: 0.05}
COIN = {1: 1, 1.59: 0.45, 2.31: 0.3, 3.13: 0.12}
WOOD = {1: 1, 2.57: 0.4, 4.2: 0.15}
SKIN = {1: 1, 1.59: 0.5, 2.14: 0.3, 2.65: 0.15}


def ring(seconds, pitch, material):
    """A struck object. material gives the level of each of its partials; the higher ones die sooner."""
    return mix(*((0, level, struck(tone(seconds / ratio ** 0.7, pitch * ratio), 0.001))
                 for ratio, level in material.items() if pitch * ratio < 14000))


def thump(seconds, pitch):
    """A soft blow. Its overtones keep it audible on small loudspeakers."""
    return struck(tone(seconds, {0: pitch * 1.8, 0.2: pitch, 1: pitch * 0.8}, (1, 0.35, 0.12)), 0.003)


def bubble(seconds, pitch):
    return struck(tone(seconds, (pitch, pitch * 2.2)), 0.003)


# Noises

def band(frequencies, low, high):
    frequencies = np.maximum(frequencies, 1)
    return 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 6))


def filtered(samples, response):
    """samples, taken as one turn of a loop, through response(frequencies)."""
    length = samples.shape[-1]
    return np.fft.irfft(np.fft.rfft(samples) * response(np.fft.rfftfreq(length, 1 / RATE)), length)


def noise(seconds, low, high):
    """Noise between two frequencies. Its end joins its start."""
    samples = filtered(chance.standard_normal(count(seconds)), lambda f: band(f, low, high))
    return 0.5 * samples / samples.std()


def moving_noise(seconds, response):
    """Noise of even level whose spectrum at each sample index is response(indices, frequencies)."""
    size, hop, length = 1024, 256, count(seconds)
    starts = np.arange(0, length + size, hop)
    gains = np.abs(response(np.clip(starts - size // 2, 0, length - 1)[:, None], np.fft.rfftfreq(size, 1 / RATE)))
    gains /= np.sqrt((gains ** 2).mean(axis=1, keepdims=True))
    white, window = chance.standard_normal(starts[-1] + size), np.hanning(size)
    samples = np.zeros_like(white)
    for start, gain in zip(starts, gains):
        samples[start:start + size] += window * np.fft.irfft(np.fft.rfft(window * white[start:start + size]) * gain)
    return samples[size:size + length] / 3


def whoosh(seconds, pitch, level=(0, 1, 0), width=1.4):
    """Rushing air around the curve pitch."""
    centre = curve(seconds, pitch)
    return shaped(moving_noise(seconds, lambda at, f: band(f, centre[at] / width, centre[at] * width) ** 2), level)


def crackle(seconds, density, low, high):
    """Many tiny snaps, density of them a second: grit, leaves, rain. Its end joins its start."""
    length = count(seconds)
    snaps = (chance.random(length) < density / RATE) * chance.uniform(-1, 1, length)
    samples = filtered(snaps, lambda f: band(f, low, high))
    return samples / np.abs(samples).max()


# Putting together

def stereo(samples, pan=0.0):
    """samples placed between left (-1) and right (1)."""
    angle = (pan + 1) * np.pi / 4
    return samples * np.sqrt(2) * np.array([[np.cos(angle)], [np.sin(angle)]])


def mix(*layers):
    """The sum of layers, each (start in seconds, gain, samples)."""
    length = max(count(start) + samples.shape[-1] for start, _, samples in layers)
    total = np.zeros(max(samples.shape[:-1] for _, _, samples in layers) + (length,))
    for start, gain, samples in layers:
        total[..., count(start):count(start) + samples.shape[-1]] += gain * samples
    return total


def run(gap, sounds, fall=1.0):
    """sounds started gap seconds apart, each fall times as loud as the one before."""
    return mix(*((number * gap, fall ** number, samples) for number, samples in enumerate(sounds)))


def echoing(samples, seconds=0.6, wet=0.12):
    """samples in an open space that takes seconds to fall silent."""
    if samples.ndim == 2:
        return np.array([echoing(side, seconds, wet) for side in samples])
    space = mix((0.018, 1, struck(noise(seconds, 180, 2200), 0.01)),
                (0.012, 0.7, struck(noise(seconds / 2, 2000, 6000))))
    space *= wet * 0.5 / np.sqrt((space ** 2).sum())
    space[0] = 1
    size = 2 << len(space).bit_length()
    step, response = size - len(space), np.fft.rfft(space, size)
    result = np.zeros(len(samples) + size)
    for start in range(0, len(samples), step):
        result[start:start + size] += np.fft.irfft(np.fft.rfft(samples[start:start + step], size) * response)
    return result[:len(samples) + len(space)]


def looped(samples, seconds):
    """Exactly seconds of samples, with whatever rings on after that laid over the start."""
    length = count(seconds)
    padding = [(0, 0)] * (samples.ndim - 1) + [(0, -samples.shape[-1] % length)]
    return np.pad(samples, padding).reshape(samples.shape[:-1] + (-1, length)).sum(axis=-2)
