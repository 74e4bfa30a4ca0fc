"""The calls of the animals and the people of the jungle."""
from kit.catalogue import sound
from kit.voice import aspirated, rattled, voice
from kit.waves import (SKIN, band, crackle, curve, echoing, filtered, flutter, mix, ring, run, shaped, struck, tone,
                       wander, whoosh)

YAPPED = {0: 0, 0.15: 1, 0.5: 0.7, 1: 0}


@sound("Hyena_howl", -18)
def whoop_and_giggle():
    whoop = voice(0.55, {0: 260, 0.45: 340, 0.85: 760, 1: 700}, "oo oo oh oo", (0, 0.6, 0.9, 1, 0), size=0.8, soft=1.5)
    giggles = [voice(0.095, (pitch * 0.9, pitch * 1.1, pitch * 0.8), "eh ee", YAPPED, size=0.72, breath=0.2, rough=0.2)
               for pitch in (820, 880, 800, 740, 690, 620, 560)]
    return echoing(mix((0, 1, whoop), (0.62, 0.8, run(0.115, giggles, fall=0.92))), 0.9, 0.22)


@sound("Hyena_rrr", -20)
def hyena_snarls():
    snarl = voice(0.55, (135, 190, 160), "r eh a r", size=0.82, breath=0.3, soft=0.8, rough=0.9)
    yips = [voice(0.09, (pitch, pitch * 1.2, pitch * 0.85), "eh ee", YAPPED, size=0.75, rough=0.3)
            for pitch in (560, 640)]
    return mix((0, 1, rattled(snarl, (33, 41))), (0.52, 0.45, run(0.11, yips)))


@sound("Wolf_howl", -18)
def wolf_howls():
    pitch = {0: 270, 0.1: 370, 0.2: 505, 0.55: 520, 0.68: 490, 0.76: 415, 1: 320}
    return echoing(voice(1.9, pitch, "aw oh oo oo oo oo", {0: 0, 0.08: 0.6, 0.25: 1, 0.7: 0.8, 1: 0}, size=0.8,
                         breath=0.04, soft=1.3, tremble=(5, 0.008)), 1.4, 0.35)


@sound("Wolf_rrr", -20)
def wolf_growls():
    growl = voice(0.9, (72, 88, 102, 76), "oh r aw r", (0, 0.8, 0.9, 1, 0), size=1.12, breath=0.25, soft=0.7, rough=1)
    return rattled(growl, (23, 29, 24), 0.85)


@sound("Boar_sound", -19)
def boar_grunts():
    def grunt(seconds, pitch):
        snout = voice(seconds, pitch, "oh aw eh m", YAPPED, size=1.05, breath=0.3, soft=0.6, rough=0.9)
        return rattled(snout, 42, 0.75)

    squeal = voice(0.28, (480, 900, 720), "oo ee eh", size=0.8, breath=0.2, rough=0.55)
    return mix((0, 1, grunt(0.18, (85, 125, 75))), (0.23, 1, grunt(0.2, (90, 145, 80))), (0.45, 0.35, squeal))


@sound("Rat_sound", -21)
def rat_squeaks():
    def squeak(seconds, pitch):
        glide = curve(seconds, (pitch * 0.8, pitch * 1.1, pitch, pitch * 0.85)) * (1 + 0.025 * wander(seconds, 250))
        return shaped(tone(seconds, glide, (1, 0.22, 0.05)), (0, 1, 0.8, 0))

    return mix((0, 0.8, squeak(0.07, 2700)), (0.11, 0.9, squeak(0.06, 3000)), (0.21, 1, squeak(0.15, 2850)),
               (0, 0.12, shaped(crackle(0.4, 90, 900, 3500), (0, 1, 0))))


@sound("Meee", -19)
def deer_bleats():
    bleat = voice(0.75, {0: 330, 0.15: 410, 0.7: 385, 1: 320}, "m eh a eh eh eh",
                  {0: 0, 0.08: 0.35, 0.2: 1, 0.75: 0.8, 1: 0},
                  size=0.78, soft=0.7, rough=0.15, tremble=(11, 0.045))
    return echoing(bleat * flutter(0.75, 11, 0.55))


@sound("Monkey_sound", -19)
def monkey_calls():
    hoots = [voice(0.14, (pitch * 0.8, pitch * 1.15, pitch), "oo oh oo", size=0.8, breath=0.22, soft=1.4)
             for pitch in (390, 450)]
    shrieks = [voice(0.16, (pitch * 0.7, pitch * 1.15, pitch * 0.85), "ah a ah", size=0.68, breath=0.2, rough=0.3)
               for pitch in (820, 920, 860)]
    return echoing(mix((0, 0.8, run(0.19, hoots)), (0.4, 0.9, run(0.19, shrieks, fall=0.88))))


def wings(seconds, pitch, level):
    beat = curve(seconds, pitch) * (1 + 0.035 * wander(seconds, 11))
    buzz = tone(seconds, beat, [1 / number ** 0.9 for number in range(1, 25)])
    return shaped(filtered(buzz, lambda f: band(f, 260, 2800)) * (1 + 0.25 * wander(seconds, 14)), level)


@sound("Bee_sound", -20)
def bees_attack():
    swarm = [wings(1.2, (pitch, pitch * 1.25, pitch * 1.1, pitch * 1.3, pitch), (0, 1, 0.7, 0.9, 0))
             for pitch in (215, 252, 283)]
    sting = struck(tone(0.12, (900, 2100), (1, 0.2)))
    return mix((0, 1, run(0.07, swarm, fall=0.8)), (0.25, 1.2, sting))


@sound("Bee_sound2", -25)
def bee_flies_past():
    return wings(0.95, (195, 238, 232, 186), (0, 0.6, 1, 0.4, 0))


@sound("Vakuas_scream", -19)
def native_shouts():
    """Two syllables, in time with the two word bursts."""
    first = voice(0.34, (170, 245, 215), "w ah ah", soft=0.75, rough=0.25)
    second = voice(0.48, {0: 215, 0.3: 300, 1: 190}, "oo w ah ah uh", soft=0.75, rough=0.25, breath=aspirated(0.14))
    return echoing(mix((0, 0.9, first),
                       (0.58, 1, second),
                       (0, 0.5, ring(0.22, 190, SKIN)),
                       (0.58, 0.5, ring(0.25, 150, SKIN))))


@sound("Shaman_sound", -18)
def shaman_chants():
    def chant(seconds, pitch, sounds):
        return voice(seconds, pitch, sounds, size=1.1, soft=0.8, rough=0.3, tremble=(6, 0.02))

    words = mix((0, 0.8, chant(0.3, (105, 112), "oo oo m")), (0.3, 1, chant(0.19, (125, 132), "w ah ah")),
                (0.5, 0.9, chant(0.19, (112, 110), "l ah ah")),
                (0.75, 1, chant(0.6, (135, 150, 147, 105), "ee ah oh oh m")))
    drum = mix((0, 1, ring(0.4, 98, SKIN)), (0.5, 0.6, ring(0.25, 147, SKIN)), (0.75, 1, ring(0.55, 98, SKIN)))
    rattle = run(0.125, [whoosh(0.09, 4200, YAPPED) for _ in range(10)], fall=0.93)
    return echoing(mix((0, 1, words), (0, 0.8, drum), (0, 0.14, rattle)), 0.9, 0.2)
