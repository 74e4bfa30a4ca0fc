"""Recorded instruments and noises, played from Debian's soundfonts by fluidsynth."""
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from . import midi
from .catalogue import RATE, Sound_error
from .loudness import peak_loudness
from .midi import Note
from .waves import count, decibels, mix, shaped

INSTRUMENTS_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
NOISES_FONT = "/usr/share/sounds/sf2/FluidR3_GS.sf2"
SETTINGS = "synth.dynamic-sample-loading=1", "synth.lock-memory=0", "synth.default-soundfont=", "player.reset-synth=0"
CORRECTION_STEP = 3  # decibels; each step in use costs a run of fluidsynth

# General MIDI programs
CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, TREMOLO_STRINGS, PIZZICATO, HARP = 8, 9, 11, 12, 44, 45, 46
BASSOON, PAN_FLUTE, WARM_PAD, KALIMBA = 70, 75, 89, 108

# (bank, program) in the font of noises
THUNDER = 2, 122


def run_tool(*command, data=None):
    """What the tool prints. The audio tools report many failures only in words, so any complaint counts as one."""
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode or result.stderr:
        raise Sound_error(f"{command[0]}: {(result.stderr or result.stdout).decode().strip()}")
    return result.stdout


def perform(program, notes, ring_on, bank=0):
    """notes in stereo, dry, with ring_on seconds for the last of them to die away."""
    seconds = max(note.start + note.seconds for note in notes) + ring_on
    with tempfile.TemporaryDirectory() as folder:
        score, commands, recording = (Path(folder, name) for name in ("notes.mid", "commands", "notes.raw"))
        score.write_bytes(midi.write_file(bank, program, notes, seconds))
        # Loaded like this, with no reset, a font unpacks only the instrument that plays and not its huge piano too.
        commands.write_text(f"load {NOISES_FONT if bank else INSTRUMENTS_FONT} 0\n")
        run_tool("fluidsynth", "-niq", "-f", commands, "-R0", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float",
                 *(f"-o{setting}" for setting in SETTINGS), "-F", recording, score)
        samples = np.fromfile(recording, np.float32).reshape(-1, 2).T[:, :count(seconds)].astype(float)
    if np.abs(samples).max() < 1e-4:
        raise Sound_error(f"program {program} of bank {bank} made no sound")
    return shaped(samples, {1 - ring_on / seconds / 2: 1, 1: 0})


def key_corrections(program, keys):
    """The decibels that bring each of keys into line with the others, in whole steps."""
    scale = perform(program, [Note(second, 0.3, key) for second, key in enumerate(keys)], 1)
    levels = np.array([peak_loudness(scale[:, count(second):count(second + 0.5)]) for second in range(len(keys))])
    return dict(zip(keys, CORRECTION_STEP * np.trunc((np.median(levels) - levels) / CORRECTION_STEP)))


def perform_evenly(program, notes, ring_on):
    """Like perform. The font has some stretches of keys up to 11 dB too soft, which would leave holes in a tune."""
    if program == midi.DRUMS:
        return perform(program, notes, ring_on)
    corrections = key_corrections(program, sorted({note.key for note in notes}))
    return mix(*((0, decibels(gain), perform(program, [n for n in notes if corrections[n.key] == gain], ring_on))
                 for gain in sorted(set(corrections.values()))))


def at_full_level(samples):
    mono = samples.mean(axis=0)
    return mono / np.abs(mono).max()


def phrase(program, keys, gap=0.0, hold=0.2, ring_on=0.5):
    """MIDI keys played gap seconds apart, in mono at full level."""
    return at_full_level(perform(program, [Note(n * gap, hold, key) for n, key in enumerate(keys)], ring_on))


def recorded(source, seconds, key=60):
    """One of the recorded noises, in mono at full level. A lower key plays it slower."""
    bank, program = source
    return at_full_level(perform(program, [Note(0, seconds - 0.2, key, 110)], 0.2, bank))
