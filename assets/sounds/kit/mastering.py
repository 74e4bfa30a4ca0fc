"""Encodes a sound."""
import subprocess

from .catalogue import RATE


def master(sound):
    samples = sound.render()
    ogg = subprocess.run(["oggenc", "-Q", "-r", "-C", "1", "-s", "1", "-"], check=True, capture_output=True,
                         input=(samples * 32767).astype("<i2").tobytes()).stdout
    return ogg, len(samples) / RATE
