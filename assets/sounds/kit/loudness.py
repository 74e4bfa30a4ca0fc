"""Loudness as the ear judges it, in LUFS, after the manner of ITU-R BS.1770."""
import numpy as np

from .catalogue import RATE
from .waves import count

FRAME = count(0.04)
FRAMES_IN_BLOCK = 10  # they overlap by half


def ear_weighting(frequencies):
    """The share of the power at each frequency that counts: little of the deepest bass, 4 dB more of the treble."""
    treble = (frequencies / 1550) ** 4
    return (frequencies ** 2 / (frequencies ** 2 + 38 ** 2)) ** 2 * (1 + 2.51 * treble) / (1 + treble)


def block_powers(samples):
    """The weighted power of each fifth of a second. Mono counts as the same sound from both loudspeakers."""
    window = np.sin(np.pi * np.arange(FRAME) / FRAME)
    weights = ear_weighting(np.fft.rfftfreq(FRAME, 1 / RATE)) * 8 / FRAME ** 2

    def frame_powers(side):
        frames = np.lib.stride_tricks.sliding_window_view(np.pad(side, FRAME), FRAME)[::FRAME // 2]
        return [np.abs(np.fft.rfft(frame * window)) ** 2 @ weights for frame in frames]

    powers = np.mean([frame_powers(side) for side in np.atleast_2d(samples)], axis=0)
    return np.convolve(powers, np.ones(FRAMES_IN_BLOCK) / FRAMES_IN_BLOCK)


def in_lufs(power):
    return -0.691 + 10 * np.log10(max(power, 1e-12))


def peak_loudness(samples):
    return in_lufs(block_powers(samples).max())


def playing_loudness(samples):
    """The average loudness, rests left out."""
    powers = block_powers(samples)
    return in_lufs(powers[powers >= powers.mean() / 10].mean())
