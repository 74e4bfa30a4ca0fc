"""A first plain tone for every sound."""
import numpy as np

from kit.catalogue import RATE, sound

NAMES = """
Intro_music Intro_sound_Jack1 Intro_sound_Anna1 Intro_sound_Louis1 Intro_sound_Doctor1 Level_music1 Level_music2
Level_music3 Night_ambient Main_music Jump1 Drag_sound Release_sound Rat_sound Jump2 Jump3 Jump4 Bookread_sound Meee
Vakuas_scream Rain_sound Gold_sound Balloon_go_snd Balloon_call_snd Balloon_hit_snd Balloon_hit_snd2 Balloon_wrong_snd
Bombdrop_sound Breath1 Breath2 Breath3 Breath4 Bubbles Bubble_sound Wrong_sound Goldminus_sound Ruby_sound1
Ruby_sound2 Ruby_sound3 Thunder_sound Bee_sound Bee_sound2 Hyena_howl Hyena_rrr Shock_hyena Shock_sound2 Shock_enemy
Roar_sound Boar_sound Hit_sound Death_sound Eat_sound Eat_sound2 Wolf_howl Wolf_rrr Monkey_sound Victory_sound
Lose_sound Yes1 Yes2 Yes3 Yes4 Frrt1 Frrt2 Frrt3 Fruit_eat Dig_sound Happy_music Tutor_sound Eat_fin_sound
Shaman_sound Research_sound Snore_sound Monkey_snd_lau Monkey_snd_ow Monkey_snd_sw Monkey_snd_sq Monkey_snd_sp
Monkey_snd_dr
""".split()

for number, name in enumerate(NAMES):
    time = np.arange(RATE * (12 if "music" in name or "ambient" in name else 1)) / RATE
    sound(name, -20)(lambda t=time, hertz=220 + 8 * number: 0.1 * np.sin(2 * np.pi * hertz * t) * np.exp(-8 * t))
