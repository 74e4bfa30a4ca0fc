"""The hot-air balloon and its sand bombs."""
from kit.catalogue import sound
from kit.sampler import MARIMBA, phrase
from kit.voice import rattled, voice
from kit.waves import (COIN, GLASS, WOOD, crackle, echoing, hertz, mix, noise, ring, run, shaped, struck, thump, tone,
                       whoosh)


def burner(seconds):
    level = {0: 0, 0.1: 1, 0.6: 0.7, 1: 0}
    return mix((0, 1, rattled(whoosh(seconds, (220, 430, 330), level, width=2.4), 19, 0.35)),
               (0, 0.18, whoosh(seconds, (1800, 2600), level, width=2)))


@sound("Balloon_go_snd", -23)
def setting_off():
    return mix((0, 0.7, thump(0.15, 95)), (0, 1, burner(1.2)))


@sound("Balloon_call_snd", -21)
def basket_bell():
    bell = mix((0, 1, ring(0.6, hertz(83), GLASS)), (0, 0.3, ring(0.3, hertz(83) * 1.004, COIN)))
    return echoing(mix((0, 1, run(0.14, [bell, bell], fall=0.85)), (0.1, 0.4, burner(0.7))))


@sound("Balloon_wrong_snd", -20)
def out_of_reach():
    rubber = voice(0.36, (460, 480, 270), "ee eh oo", size=0.75, breath=0.1, soft=0.8, tremble=(17, 0.04))
    return mix((0, 0.5, rubber), (0, 0.9, phrase(MARIMBA, (61, 55), 0.17, ring_on=0.2)))


@sound("Bombdrop_sound", -22)
def bag_falls():
    fall = (1750, 1450, 800)
    return mix((0, 0.9, ring(0.06, 480, WOOD)), (0.03, 0.5, shaped(tone(0.65, fall), (0, 1, 0.9, 0.6, 0))),
               (0, 0.2, whoosh(0.68, fall)))


def sand_burst():
    return mix((0, 1, thump(0.28, 80)), (0, 0.6, struck(noise(0.2, 150, 1100), 0.004)),
               (0.03, 0.3, struck(crackle(0.6, 2200, 1200, 4800), 0.03)))


@sound("Balloon_hit_snd", -19)
def bag_hits_the_ground():
    return sand_burst()


@sound("Balloon_hit_snd2", -18)
def bag_hits_a_beast():
    yelp = voice(0.22, (620, 900, 480), "ee ah oo", size=0.78, rough=0.2)
    return mix((0, 1, sand_burst()), (0, 0.6, ring(0.2, 310, WOOD)), (0.1, 0.4, yelp))
