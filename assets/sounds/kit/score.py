"""Plays an ABC score. The sound is named after the file.

Two directives of our own go with the usual ones:
    %%sound LOUDNESS loop|once    in the header: the level in LUFS, and whether the piece is played in a loop
    %%mix DECIBELS PAN            under each voice: its measured loudness against the others, and its place (-1 to 1)

abc2midi carries a `%%MIDI transpose` over into the voices below it, which therefore state their own.
"""
import re
import tempfile
from pathlib import Path

import numpy as np

from . import midi
from .catalogue import Sound_error, sound
from .loudness import playing_loudness
from .sampler import perform_evenly, run_tool
from .waves import chance, count, decibels, echoing, looped, stereo

RING_ON = 2.0


def read_voices(file):
    with tempfile.TemporaryDirectory() as folder:
        output = Path(folder, "score.mid")
        messages = run_tool("abc2midi", file, "-o", output).decode()
        if re.search("Error|Warning", messages):
            raise Sound_error(messages)
        return midi.read_tracks(output.read_bytes())


def written_seconds(text, voices):
    """The length of the score in whole bars, on which all of its voices must agree."""
    beats, beat = map(int, re.search(r"^M:(\d+)/(\d+)", text, re.M).groups())
    upper, lower, tempo = map(int, re.search(r"^Q:(\d+)/(\d+)=(\d+)", text, re.M).groups())
    bar = beats / beat / (upper / lower) * 60 / tempo
    bars = [round(seconds / bar) for _, _, seconds in voices]
    if len(set(bars)) > 1:
        raise Sound_error(f"the voices differ in their number of bars: {bars}")
    return bars[0] * bar


def by_hand(note):
    """note a touch late, detached and uneven, as a player would give it."""
    late = chance.uniform(0, 0.008)
    return note._replace(start=note.start + late, seconds=max(note.seconds * 0.95 - late, 0),
                         velocity=min(note.velocity + int(chance.integers(-9, 3)), 127))


def play_score(file, loops):
    text, voices = file.read_text(), read_voices(file)
    settings = re.findall(r"^%%mix +(\S+) +(\S+)", text, re.M)
    if len(settings) != len(voices):
        raise Sound_error(f"{len(voices)} voices play, but there are {len(settings)} %%mix lines")
    seconds = written_seconds(text, voices)
    band = np.zeros((2, count(seconds + RING_ON + 1)))
    for (program, notes, _), (level, pan) in zip(voices, settings):
        part = stereo(perform_evenly(program, [by_hand(note) for note in notes], RING_ON), float(pan))
        band[:, :part.shape[1]] += decibels(float(level) - playing_loudness(part)) * part
    piece = echoing(band, 1.3, 0.25)
    return looped(piece, seconds) if loops else piece


def declare_score(file):
    directive = re.search(r"^%%sound +(\S+) +(loop|once)$", file.read_text(), re.M)
    if not directive:
        raise Sound_error("the score has no %%sound line")
    loops = directive[2] == "loop"
    sound(file.stem, float(directive[1]), loops)(lambda: play_score(file, loops))
