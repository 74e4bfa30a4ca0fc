"""The heroes at work. Each sprite holds one round of poses for Jack, then for Anna, Louis and the Doctor."""
from heroes import _poses
from heroes._poses import FEET, at_play_size, shadow
from kit.drawing import HEROES, at, clip, form, line, oval, sprite
from kit.interface import inked
from kit.sheet import circle, declare

AREA = (-44, -62, 88, 86)


def declare_work(name, poses_of, staged=lambda figure: shadow() + figure):
    declare(name, [staged(at_play_size(*pose)) for hero in HEROES for pose in poses_of(hero)], AREA)


def by_the_hole(figure):
    return shadow() + figure + at(19, FEET - 9.5, sprite("earth-heap", outline=3.5), 0.42)


def by_the_pail(figure):
    return shadow() + figure + at(19, FEET - 7, sprite("mud-pail", outline=4.5), 0.36)


def in_the_sand(figure):
    ripples = line(f"M-17 {FEET - 4}Q0 {FEET + 4} 17 {FEET - 4}", "#9c6a2e", 1)
    pit = form(oval(0, FEET - 5, 22, 7.5), "#d9a452", ripples, 0.7)
    lip = line(f"M-13 {FEET - 6}Q0 {FEET - 0.5} 14 {FEET - 6}", "#f3d08c", 2.4)
    return pit + clip(f"M-44 -62H44V{FEET - 7}H16Q0 {FEET} -16 {FEET - 7}H-44Z", figure) + lip


def up_the_trunk(figure):
    bands = line("".join(f"M8 {y}l16 1.5" for y in range(-34, 14, 5)), "#7c4420", 0.7)
    trunk = inked(f"M9 {FEET} Q12 -10 13 -34 L18 -34 Q18 -10 19 {FEET} Q14 {FEET + 2} 9 {FEET}Z", "#c98a46", bands, outline=2)
    crown = clip("M-44 -62H44V-30H-44Z", at(15, -34, sprite("palm-tree", outline=3), 0.85))
    return shadow() + trunk + crown + figure


declare_work("Unit_dig_spr", _poses.digging, by_the_hole)
declare_work("Unit_eat_spr", _poses.eating)
declare_work("Unit_research_spr", _poses.researching)
declare_work("Unit_sleep_spr", _poses.sleeping)
declare_work("Unit_mud_spr", _poses.smearing, by_the_pail)
declare_work("Unit_howling_spr", _poses.roaring)
declare_work("Unit_climb_spr", _poses.climbing, up_the_trunk)
declare_work("Unit_fire_spr", _poses.kindling)
declare_work("Unit_ritual_spr", _poses.drumming)
declare_work("Unit_sink_spr", _poses.flailing, in_the_sand)
declare("Unit_busy_spr", [shadow() + at_play_size(*_poses.presenting(hero)) for hero in HEROES], AREA, circle(11))
