"""Rewards, refusals and the handling of things. The pitched ones keep to G major, like the main theme."""
from kit.catalogue import sound
from kit.sampler import BASSOON, CELESTA, GLOCKENSPIEL, HARP, KALIMBA, MARIMBA, VIBRAPHONE, phrase
from kit.waves import (COIN, GLASS, WOOD, bubble, chance, crackle, echoing, hertz, mix, noise, ring, run, shaped,
                       struck, tone, whoosh)


def sparkle(keys, gap):
    return run(gap, [ring(0.35, hertz(key), GLASS) for key in keys], fall=0.85)


@sound("Gold_sound", -21)
def coins():
    """Short, because the victory screen counts with it."""
    return mix((0, 0.6, ring(0.14, hertz(91), COIN)), (0.055, 1, ring(0.38, hertz(98), COIN)),
               (0.055, 0.4, ring(0.3, hertz(86), GLASS)), (0, 0.15, struck(noise(0.015, 2000, 7000))))


@sound("Goldminus_sound", -20)
def coins_lost():
    return mix((0, 0.4, run(0.09, [ring(0.2, hertz(key), COIN) for key in (91, 87, 84, 79)], fall=0.8)),
               (0, 1, phrase(MARIMBA, (67, 63, 55), 0.135, ring_on=0.3)))


@sound("Ruby_sound1", -19)
def ruby_gained():
    """Also repeats under the volume slider, so it is over quickly."""
    return mix((0, 1, phrase(CELESTA, (79, 86), 0.07, 0.15, ring_on=0.3)), (0.07, 0.3, sparkle((91, 95, 98), 0.05)))


@sound("Ruby_sound2", -19)
def ruby_glints():
    return echoing(mix((0, 1, phrase(GLOCKENSPIEL, (83, 86, 88, 91), 0.06)),
                       (0, 0.5, phrase(VIBRAPHONE, (67, 74), hold=0.4))))


@sound("Ruby_sound3", -16)
def great_find():
    return echoing(mix((0, 0.9, phrase(HARP, (55, 62, 67, 71, 74, 79, 83), 0.05, 0.8)),
                       (0.35, 0.9, phrase(CELESTA, (79, 83, 86, 91), 0.012, 0.8)),
                       (0.42, 0.22, sparkle((98, 95, 100, 91, 98, 103), 0.085))), 1.0, 0.25)


@sound("Wrong_sound", -20)
def refusal():
    return mix((0, 0.8, phrase(BASSOON, (53, 48), 0.15, 0.12, ring_on=0.15)),
               (0, 0.7, phrase(MARIMBA, (53, 48), 0.15, ring_on=0.2)))


@sound("Tutor_sound", -18)
def a_bright_idea():
    return echoing(mix((0, 1, phrase(KALIMBA, (67, 72, 76, 74), 0.11, 0.3)),
                       (0.44, 0.8, phrase(VIBRAPHONE, (71, 79, 86), 0.015, 0.7))), 0.9, 0.2)


@sound("Bookread_sound", -18)
def page_turns():
    paper = mix((0, 0.5, whoosh(0.24, (1400, 3600, 2000), (0, 0.4, 1, 0), width=1.8)),
                (0.02, 0.6, shaped(crackle(0.22, 500, 1500, 5500), (0, 1, 0))),
                (0.22, 0.5, struck(noise(0.07, 250, 1600))))
    return echoing(mix((0, 0.6, paper), (0.2, 1, phrase(HARP, (74, 79, 81, 86), 0.06, 0.4))))


@sound("Drag_sound", -22)
def taking_hold():
    return mix((0, 0.5, ring(0.06, 590, WOOD)),
               (0.01, 0.6, shaped(tone(0.17, (392, 587), (1, 0.2, 0.05)), (0, 1, 0.5, 0))),
               (0, 0.12, whoosh(0.2, (700, 1700))))


@sound("Release_sound", -20)
def letting_go():
    return mix((0, 0.22, whoosh(0.13, (1800, 700))),
               (0.03, 1, ring(0.2, hertz(74), WOOD)),
               (0.1, 0.9, ring(0.26, hertz(67), WOOD)))


@sound("Bubble_sound", -21)
def pop():
    return echoing(mix((0, 1, bubble(0.11, 520)),
                       (0, 0.2, struck(noise(0.015, 900, 4000))),
                       (0.06, 0.3, bubble(0.08, 940))), 0.3)


@sound("Bubbles", -23)
def bubbling():
    bubbles = [(0.065 * n + chance.uniform(0, 0.04), chance.uniform(0.4, 1) * 0.94 ** n,
                bubble(chance.uniform(0.06, 0.12), chance.uniform(260, 620) + 22 * n)) for n in range(14)]
    return echoing(mix(*bubbles), 0.3)
