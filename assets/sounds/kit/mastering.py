"""Cleans, levels and encodes a sound, then decodes it again and refuses what is not fit to ship."""
import numpy as np

from .catalogue import RATE, Sound_error
from .loudness import peak_loudness, playing_loudness
from .sampler import run_tool
from .waves import count, decibels, filtered, seed

LONG_SECONDS = 4  # from here on a sound is levelled by its average
CEILING = decibels(-0.5)
FULL_SCALE = 32767


def loudness_of(samples, loops):
    return (playing_loudness if loops or samples.shape[-1] > count(LONG_SECONDS) else peak_loudness)(samples)


def without_rumble(samples):
    """Takes out any offset and what is too deep to hear."""
    return filtered(samples, lambda f: (1j * f / (1j * f + 25)) ** 2)


def with_clean_ends(samples):
    """samples without the silence that follows them, rising from nothing and falling to nothing."""
    samples = without_rumble(np.pad(samples, [(0, 0), (0, count(0.1))]))
    level = np.abs(samples).max(axis=0)
    end = np.flatnonzero(level >= level.max() * decibels(-50))[-1] + count(0.02)
    place = np.arange(min(end, len(level)))
    fades = np.minimum(place / count(0.001), 1) * np.minimum(place[::-1] / count(0.03), 1)
    return np.pad(samples[:, :len(place)] * fades, [(0, 0), (count(0.004), 0)])


def check_level(samples):
    peak = np.abs(samples).max()
    if peak > CEILING:
        raise Sound_error(f"clips (its peak is {20 * np.log10(peak):+.1f} dB); ask for less loudness")


def check_ends(samples):
    if np.abs(samples[:, [0, -1]]).max() > decibels(-45):
        raise Sound_error("starts or ends with a click")


def check_seam(samples):
    """Where a loop starts again, the wave may bend no more sharply than it does nearby, and must not fall silent."""
    near = count(0.05)
    around = np.concatenate([samples[:, -near:], samples[:, :near]], axis=1)
    bends = np.abs(np.diff(around, 2)).max(axis=0)
    seam = slice(near - 2, near)
    if bends[seam].max() > 1.5 * np.delete(bends, seam).max():
        raise Sound_error("clicks where it loops")
    if min(around[:, :near].std(), around[:, near:].std()) < samples.std() * decibels(-26):
        raise Sound_error("has a gap where it loops")


def encode(samples):
    # A fixed serial number keeps the file the same from run to run.
    return run_tool("oggenc", "--quiet", "--raw", "--raw-chan", str(len(samples)), "--raw-rate", str(RATE),
                    "--quality", "5", "--serial", "1", "-",
                    data=np.round(samples.T * FULL_SCALE).astype("<i2").tobytes())


def decode(ogg, channels):
    raw = run_tool("oggdec", "--quiet", "--raw", "--output", "-", "-", data=ogg)
    return np.frombuffer(raw, "<i2").reshape(-1, channels).T / FULL_SCALE


def master(sound):
    """The Ogg file of sound and its length in seconds."""
    seed(sound.name)
    samples = np.atleast_2d(sound.render())
    if not np.isfinite(samples).all() or samples.std() < 1e-5:
        raise Sound_error("is silent")
    samples = without_rumble(samples) if sound.loops else with_clean_ends(samples)
    samples *= decibels(sound.loudness - loudness_of(samples, sound.loops))
    check_level(samples)

    ogg = encode(samples)
    heard = decode(ogg, len(samples))
    check_level(heard)
    (check_seam if sound.loops else check_ends)(heard)
    return ogg, heard.shape[1] / RATE
