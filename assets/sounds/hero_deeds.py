"""The noises of walking, working and bumping into things."""
from kit.catalogue import sound
from kit.sampler import KALIMBA, PIZZICATO, phrase
from kit.voice import rattled, voice
from kit.waves import (COIN, WOOD, bubble, crackle, curve, echoing, mix, noise, ring, run, shaped, struck, thump, tone,
                       wander, whoosh)


def footstep(pitch, grit, toe_after):
    """A heel and then a toe on soft earth."""
    return mix((0, 0.7, thump(0.09, pitch)), (0, 0.6, struck(noise(0.08, pitch * 2, pitch * 7), 0.006)),
               (toe_after, 0.3, struck(crackle(0.11, 1500, grit / 3, grit), 0.012)),
               (toe_after, 0.25, thump(0.06, pitch * 1.3)))


@sound("Jump1", -22)  # played at half the gain of the other three
def jack_in_boots():
    return footstep(125, 2600, 0.035)


@sound("Jump2", -28.5)
def anna_steps_lightly():
    return footstep(205, 3800, 0.022)


@sound("Jump3", -28)
def louis_in_sandals():
    return mix((0, 1, footstep(160, 2000, 0.05)), (0.05, 0.14, ring(0.04, 620, WOOD)))


@sound("Jump4", -28)
def doctor_shuffles():
    return mix((0, 1, footstep(100, 1700, 0.06)), (0.03, 0.13, whoosh(0.14, (900, 600))))


@sound("Dig_sound", -23)
def spade():
    return mix((0, 0.3, ring(0.12, 1180, COIN)), (0, 0.6, thump(0.12, 120)),
               (0, 0.55, whoosh(0.2, (2400, 900), {0: 0, 0.08: 1, 1: 0}, width=1.8)),
               (0.02, 0.7, struck(crackle(0.25, 900, 600, 3500))),
               (0.3, 0.3, shaped(crackle(0.3, 260, 250, 1700), (0, 1, 0.4, 0))))


def leaves(seconds):
    return shaped(crackle(seconds, 1600, 1200, 4800) * (0.6 + 0.4 * wander(seconds, 16)), (0, 1, 0.6, 0))


@sound("Research_sound", -22)
def searching_the_undergrowth():
    return echoing(mix((0, 0.5, leaves(0.5)), (0.7, 0.4, leaves(0.4)), (1.55, 0.45, leaves(0.7)),
                       (0.05, 0.7, phrase(PIZZICATO, (62, 67, 69), 0.2)),
                       (1.05, 0.65, phrase(PIZZICATO, (67, 69, 74), 0.2))))


@sound("Eat_fin_sound", -20)
def gulp():
    swallow = shaped(tone(0.13, (330, 150, 420), (1, 0.4, 0.15)), (0, 1, 0.5, 0.9, 0))
    return mix((0, 0.7, swallow), (0.14, 0.8, phrase(KALIMBA, (74, 81), 0.08, ring_on=0.3)))


@sound("Fruit_eat", -22)
def juicy_bite():
    return mix((0, 1, struck(crackle(0.15, 1300, 900, 4500), 0.005)), (0.05, 0.25, whoosh(0.2, (900, 2600))),
               (0.1, 0.3, run(0.05, [bubble(0.06, pitch) for pitch in (520, 700, 610)])))


def raspberry(seconds, pitch, flaps):
    """The puff that drives a hero forward once he has eaten a fruit."""
    lips = voice(seconds, pitch, "oo uh oo", {0: 0, 0.06: 1, 0.7: 0.7, 1: 0}, size=0.9, breath=0.12, soft=0.6,
                 rough=0.5)
    return mix((0, 1, rattled(lips, flaps, 0.7)), (0, 0.4, thump(0.07, 140)),
               (seconds * 0.5, 0.16, whoosh(0.35, (1500, 600))))


@sound("Frrt1", -20)
def short_raspberry():
    return raspberry(0.3, (125, 95, 70), 36)


@sound("Frrt2", -20)
def rising_raspberry():
    return raspberry(0.4, (85, 105, 210), (26, 48))


@sound("Frrt3", -20)
def sputtering_raspberry():
    return raspberry(0.52, (150, 100, 120, 62), (34, 11))


@sound("Hit_sound", -19)
def bonk():
    hollow = struck(tone(0.2, {0: 520, 0.15: 340, 1: 290}, (1, 0.15, 0.2)))
    return mix((0, 0.8, hollow), (0, 0.7, thump(0.16, 115)), (0, 0.3, struck(noise(0.035, 600, 3000))))


@sound("Shock_enemy", -19)
def boing():
    seconds = 0.7
    spring = curve(seconds, (150, 230, 250)) * (1 + 0.16 * struck(tone(seconds, 15)) + 0.03 * tone(seconds, 15))
    return mix((0, 1, struck(voice(seconds, spring, "oh ee oh ee", level=1, breath=0, soft=0.8))),
               (0, 0.5, thump(0.1, 140)))


@sound("Shock_sound2", -28)
def birds_circle_a_stunned_head():
    """Lasts nearly as long as a stun, and fades, so that the game can cut it off at any moment."""
    def tweet(pitch):
        return shaped(tone(0.085, (pitch * 0.8, pitch * 1.2, pitch), (1, 0.06)), (0, 1, 0.6, 0))

    turns = [mix((0, 1, run(0.11, [tweet(pitch), tweet(pitch * 1.12), tweet(pitch * 0.94)], fall=0.8)),
                 (0.36, 0.5, shaped(tone(0.26, (pitch * 0.6, pitch * 0.8, pitch * 0.55)), (0, 1, 0))))
             for pitch in (2300, 2050, 2400, 1950, 2250, 2000, 2150)]
    return echoing(run(0.72, turns, fall=0.84))
