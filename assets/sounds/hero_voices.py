"""What the heroes say. Jack is a hearty baritone, Anna bright, Louis a sing-song tenor, the Doctor an old bass."""
from functools import partial

from kit.catalogue import sound
from kit.sampler import HARP, TREMOLO_STRINGS, phrase
from kit.voice import aspirated, rattled, voice
from kit.waves import WOOD, crackle, echoing, mix, noise, ring, run, shaped, struck, thump, whoosh

jack = partial(voice, size=1.0, soft=0.85)
anna = partial(voice, size=0.84, soft=1.25)
louis = partial(voice, size=0.93, soft=1.0, tremble=(6.5, 0.015))
doctor = partial(voice, size=1.08, soft=1.05, rough=0.2, tremble=(5.5, 0.02))

SWELLING = {0: 0, 0.12: 0.3, 0.32: 1, 0.7: 0.75, 1: 0}
SIGHED = {0: 0, 0.15: 1, 0.5: 0.55, 1: 0}


# Finding rubies

@sound("Yes1", -17)
def jack_says_yeah():
    return echoing(jack(0.55, {0: 135, 0.3: 225, 0.55: 205, 1: 125}, "ee eh a a uh", SWELLING,
                        breath=(0.05, 0.08, 0.3)))


@sound("Yes2", -17)
def anna_says_woo_hoo():
    return echoing(mix((0, 0.8, anna(0.2, (300, 420, 450), "w oo oo", SWELLING)),
                       (0.21, 1, anna(0.45, {0: 500, 0.3: 590, 1: 390}, "oo oh oo", SWELLING, breath=aspirated(0.2)))))


@sound("Yes3", -17)
def louis_says_oh_la_la():
    level = {0: 0, 0.05: 0.8, 0.2: 0.8, 0.27: 0.35, 0.35: 0.9, 0.46: 0.9, 0.55: 0.35, 0.64: 1, 0.85: 0.7, 1: 0}
    pitch = {0: 200, 0.2: 235, 0.32: 196, 0.52: 190, 0.68: 275, 1: 205}
    return echoing(louis(0.75, pitch, "oh oh oh l ah ah l ah ah ah ah uh", level))


@sound("Yes4", -17)
def doctor_says_aha():
    return echoing(mix((0, 0.7, doctor(0.17, (105, 112), "uh ah")),
                       (0.17, 1, doctor(0.5, {0: 135, 0.35: 172, 1: 98}, "ah ah ah uh", SWELLING, breath=aspirated()))))


# Catching their breath

@sound("Breath1", -23)
def jack_says_phew():
    return mix((0, 0.25, whoosh(0.14, (2600, 1700))),
               (0.07, 1, jack(0.45, (165, 100), "ee oo oo", SIGHED, breath=(0.9, 0.55, 0.9))))


@sound("Breath2", -23)
def anna_sighs():
    return mix((0, 0.3, anna(0.18, 300, "eh ee", (0, 1, 0), breath=1)),
               (0.2, 1, anna(0.4, (330, 220), "ah uh", SIGHED, breath=(0.95, 0.55, 0.9))))


@sound("Breath3", -23)
def louis_says_oof():
    return mix((0, 1, louis(0.24, (215, 150), "oh oo", breath=(0.6, 0.4, 0.8))),
               (0.18, 0.4, whoosh(0.32, (1900, 1200), SIGHED, width=2)))


@sound("Breath4", -23)
def doctor_puffs():
    return run(0.28, [doctor(0.24, (120, 95), "uh oh", SIGHED, breath=(1, 0.6, 0.9)),
                      doctor(0.36, (110, 80), "oh oo", SIGHED, breath=(1, 0.55, 0.95))], fall=0.85)


# Eating and sleeping

def bite(low, high):
    return mix((0, 1, struck(crackle(0.17, 1100, low, high), 0.006)), (0, 0.2, struck(noise(0.08, low / 2, high / 2))),
               (0, 0.2, thump(0.07, 170)))


@sound("Eat_sound", -23)
def munching():
    return mix((0, 1, bite(700, 3800)), (0.19, 0.55, bite(500, 2400)),
               (0.14, 0.2, jack(0.28, (125, 145, 110), "m ah m m", (0, 1, 0.6, 0), soft=1.5)))


@sound("Eat_sound2", -23)
def nibbling():
    return mix((0, 1, bite(1100, 4800)), (0.13, 0.5, bite(900, 3400)),
               (0.18, 0.18, anna(0.26, (260, 330, 280), "m uh m m", (0, 1, 0.7, 0), soft=1.7)))


@sound("Snore_sound", -24)
def snoring():
    drawn_in = rattled(voice(0.85, (62, 78, 70), "oh aw ah", (0, 0.7, 1, 0), size=1.1, breath=0.45, rough=0.5),
                       (24, 32), 0.9)
    return mix((0, 1, drawn_in), (0.95, 0.22, whoosh(0.7, (1700, 900), SIGHED)),
               (0.98, 0.12, whoosh(0.6, (1500, 1000), SIGHED, width=0.6)))


# Courage and fright

@sound("Roar_sound", -15)
def scaring_the_beasts():
    level = {0: 0, 0.1: 0.7, 0.25: 1, 0.7: 0.85, 1: 0}
    chest = voice(1.15, {0: 85, 0.25: 135, 0.7: 120, 1: 70}, "r aw ah ah aw", level, size=1.25, breath=0.3, rough=1)
    throat = voice(1.1, {0: 140, 0.25: 235, 0.7: 215, 1: 130}, "r ah a ah uh", level, breath=0.2, soft=0.7, rough=0.6)
    return echoing(mix((0, 1, rattled(chest, 34, 0.5)), (0, 0.6, throat)), 0.9, 0.2)


@sound("Shock_hyena", -19)
def frightened_by_a_howl():
    gasp = voice(0.3, (240, 400, 370), "uh ah ee", SWELLING, size=0.92, breath=(1, 0.35, 0.4), tremble=(13, 0.04))
    teeth = run(0.062, [ring(0.04, 1150 + 170 * (n % 2), WOOD) for n in range(11)], fall=0.92)
    return mix((0, 0.7, gasp), (0.3, 0.5, teeth), (0.1, 0.45, phrase(TREMOLO_STRINGS, (74, 80), hold=0.7)))


@sound("Death_sound", -16)
def a_hero_falls():
    cry = voice(0.8, {0: 260, 0.15: 340, 1: 130}, "w ah ah aw oh", size=0.94, breath=0.15, tremble=(8, 0.03))
    dust = shaped(noise(0.3, 200, 1300), SIGHED)
    return echoing(mix((0, 0.6, cry), (0.2, 0.7, phrase(HARP, (81, 77, 74, 69, 65, 62, 50), 0.09, 0.6)),
                       (0.76, 0.9, thump(0.3, 85)), (0.76, 0.15, dust)))
