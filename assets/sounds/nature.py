"""Weather, and the jungle at night."""
import numpy as np

from kit.catalogue import sound
from kit.loudness import playing_loudness
from kit.midi import Note
from kit.sampler import KALIMBA, PAN_FLUTE, THUNDER, WARM_PAD, perform, recorded
from kit.voice import rattled, voice
from kit.waves import (bubble, chance, crackle, decibels, echoing, looped, mix, noise, run, shaped, stereo, struck,
                       thump, times, tone, wander)


@sound("Thunder_sound", -16)
def thunder():
    """Opens with its loudest clap, because it is also the bang of the confetti."""
    seconds = 3.6
    roll = shaped(noise(seconds, 50, 380) * (1 + 0.6 * wander(seconds, 9)),
                  {0: 0, 0.03: 1, 0.2: 0.6, 0.35: 0.9, 0.65: 0.4, 1: 0})
    return mix((0, 0.6, struck(noise(0.7, 120, 1900), 0.004)), (0, 0.6, struck(crackle(0.8, 500, 300, 3500))),
               (0, 0.6, thump(0.5, 62)),
               (0, 0.5, roll),
               (0.02, 0.9, shaped(recorded(THUNDER, seconds), (1, 0.9, 0.5, 0))))


@sound("Rain_sound", -15, loops=True)  # never played at more than a small share of its gain
def rain():
    seconds = 12

    def side():
        drips = [(chance.uniform(0, seconds), chance.uniform(0.05, 0.35), bubble(0.035, chance.uniform(700, 2100)))
                 for _ in range(160)]
        return (0.17 * noise(seconds, 900, 5000) + 0.22 * noise(seconds, 150, 1200) + 0.8 * crackle(seconds, 900, 700,
                                                                                                    4200)
                + 0.4 * crackle(seconds, 70, 300, 1500) + looped(mix(*drips), seconds))

    return np.array([side(), side()])


NIGHT_BAR = 6
NIGHT_SECONDS = 8 * NIGHT_BAR
NIGHT_CHORDS = [(45, 57, 60, 64), (41, 57, 60, 64), (43, 55, 59, 62), (45, 57, 60, 64),  # Am Fmaj7 G Am
                (38, 57, 62, 65), (41, 57, 60, 65), (40, 55, 59, 64), (40, 55, 59, 62)]  # Dm F Em Em7
NIGHT_TUNE = [(69, 72, 76), (77, 76, 72), (74, 71, 67), (69,), (69, 74, 77), (81, 77, 72), (76, 71, 67), (71,)]


def night_music():
    pad = [Note(bar * NIGHT_BAR, NIGHT_BAR - 0.01, key, 70) for bar, chord in enumerate(NIGHT_CHORDS) for key in chord]
    tune = [Note(bar * NIGHT_BAR + 0.75 * (step + 1), 1.5, key, 80 - 8 * step)
            for bar, keys in enumerate(NIGHT_TUNE) for step, key in enumerate(keys)]
    answers = [Note(20.25, 0.7, 72, 60), Note(21, 2.2, 76, 60), Note(44.25, 0.7, 76, 60), Note(45, 2.2, 74, 60)]
    return [(-3, perform(WARM_PAD, pad, 4)), (-4, stereo(perform(KALIMBA, tune, 2), -0.2)),
            (-5, stereo(perform(PAN_FLUTE, answers, 2), 0.3))]


def crickets(pitch, chirps, pulses, pan):
    chirp = run(0.034, [shaped(tone(0.026, (pitch * 1.02, pitch * 0.98)), (0, 1, 0))] * pulses)
    starts = np.arange(chirps) * NIGHT_SECONDS / chirps
    swell = 0.6 + 0.4 * np.sin(2 * np.pi * (3 * starts / NIGHT_SECONDS + chance.random()))
    return stereo(mix(*((start + chance.uniform(0, 0.04), gain, chirp) for start, gain in zip(starts, swell))), pan)


def frogs():
    def croak(pitch):
        return run(0.24,
                   [rattled(voice(0.17, (pitch, pitch * share), "oh r eh", size=0.85), 46, 1) for share in (1.1, 1.3)])

    return mix(*((start, 1, stereo(croak(chance.uniform(170, 240)), chance.uniform(-0.7, 0.7)))
                 for start in (4.2, 10.6, 11.7, 17, 28.3, 34.5, 35.4, 41.2)))


def owl():
    def hoot(seconds):
        return shaped(tone(seconds, (400, 440, 410), (1, 0.08)), (0, 1, 0.7, 0))

    call = mix((0, 1, hoot(0.35)), (0.6, 0.7, hoot(0.14)), (0.8, 1, hoot(0.55)))
    return mix((9.2, 1, stereo(call, 0.6)), (33, 0.8, stereo(call, -0.5)))


@sound("Night_ambient", -26, loops=True)
def night():
    layers = night_music() + [(-12, crickets(3900, 72, 3, -0.6)), (-15, crickets(4500, 53, 4, 0.6)), (-9, frogs()),
                              (-5, owl())]
    calls = mix(*((0, decibels(level - playing_loudness(samples)), samples) for level, samples in layers))
    gusts = 1 + 0.5 * np.sin(2 * np.pi * 4 * times(NIGHT_SECONDS) / NIGHT_SECONDS)
    breeze = np.array([noise(NIGHT_SECONDS, 150, 900) * gusts for _ in range(2)])
    return looped(echoing(calls, 2.2, 0.4), NIGHT_SECONDS) + decibels(-17 - playing_loudness(breeze)) * breeze
