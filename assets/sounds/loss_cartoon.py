"""The big monkey of the loss screen and his banana. Each sound is as long as its part of the cartoon."""
from kit.catalogue import sound
from kit.voice import aspirated, rattled, voice
from kit.waves import bubble, crackle, echoing, mix, run, shaped, struck, thump, tone, whoosh


@sound("Monkey_snd_lau", -17)
def laughing():
    def burst(pitches, sounds):
        return run(0.165, [voice(0.15, (pitch * 0.9, pitch * 1.1, pitch * 0.85), sounds, (0, 0.6, 1, 0), size=0.85,
                                 breath=aspirated(0.35), rough=0.25) for pitch in pitches], fall=0.95)

    gasp = voice(0.2, (420, 640), "uh ee", (0, 1, 0), size=0.8, breath=0.75)
    return echoing(mix((0, 0.7, burst((290, 330, 380, 440), "oo oh")), (0.68, 0.35, gasp),
                       (0.92, 1, burst((600, 570, 530, 480, 440, 395, 350, 310), "a ah"))))


@sound("Monkey_snd_ow", -18)
def pleased_with_a_find():
    return echoing(voice(0.6, {0: 270, 0.45: 520, 1: 330}, "oo oh ah oh oo", size=0.85, breath=0.12, rough=0.15))


@sound("Monkey_snd_sw", -21)
def swinging_an_arm():
    return mix((0, 0.7, whoosh(0.4, (350, 1300, 600), (0, 0.3, 1, 0))),
               (0.5, 1, whoosh(0.45, (450, 2000, 700), (0, 0.3, 1, 0.2, 0))))


@sound("Monkey_snd_sq", -19)
def squeezing():
    creak = rattled(voice(0.32, (320, 480, 900), "oo eh ee", (0, 0.7, 1, 0.2), size=0.7, rough=0.3), (30, 70), 0.7)
    return mix((0, 0.6, shaped(creak, {0.9: 1, 1: 0})), (0, 0.45, shaped(crackle(0.3, 350, 700, 3000), (0, 1, 0))),
               (0.31, 1.3, bubble(0.1, 430)))


@sound("Monkey_snd_dr", -21)
def dropping():
    return mix((0, 1, shaped(tone(0.4, (1600, 1250, 520), (1, 0.08)), (0, 1, 1, 0.8, 0))),
               (0, 0.15, whoosh(0.4, (1600, 1250, 520))))


@sound("Monkey_snd_sp", -18)
def splat():
    return mix((0, 0.8, thump(0.18, 105)),
               (0, 0.7, whoosh(0.26, (2300, 700, 400), {0: 0, 0.04: 1, 0.35: 0.3, 1: 0}, width=2)),
               (0.02, 0.5, struck(crackle(0.35, 400, 600, 3200))),
               (0.1, 0.25, run(0.07, [bubble(0.07, pitch) for pitch in (420, 640, 340, 520)], fall=0.75)))
