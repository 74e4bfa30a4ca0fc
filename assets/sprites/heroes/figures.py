"""The heroes standing and walking. One shape serves all their sprites, so that no pose changes what they touch."""
from heroes._poses import FEET, at_play_size, idle_gesture, leap, shadow, stride, stunned
from kit.drawing import HEROES, PLAY, REST, at, aura, blur, glow, new_id, sprite
from kit.sheet import circle, declare

AREA = (-40, -62, 80, 86)
BODY = circle(11)
LEAPERS = ("jack", "louis")


def greyed(art):
    name = new_id()
    matrix = ".24 .46 .1 0 .13  .24 .46 .1 0 .13  .24 .46 .1 0 .18  0 0 0 1 0"
    return (f'<filter id="{name}" color-interpolation-filters="sRGB"><feColorMatrix values="{matrix}"/></filter>'
            f'<g filter="url(#{name})">{art}</g>')


def halo(hero, colour):
    return at(0, FEET, blur(aura(hero, REST[hero], 30, colour), 5) + aura(hero, REST[hero], 21, colour), PLAY)


for number, hero in enumerate(HEROES, 1):
    still_layers = [shadow()]
    if hero == "louis":
        still_layers.append(at(-17, FEET - 1, sprite("apple-core", outline=6), 0.17, turn=-75))
    declare(f"Unit{number}_stay", still_layers + [at_play_size(*pose) for pose in idle_gesture(hero)], AREA, BODY)

    gait = [leap(hero, n) for n in range(14)] if hero in LEAPERS else [stride(hero, n) for n in range(8)]
    declare(f"Unit{number}_spr", [at_play_size(*pose) for pose in gait], AREA, BODY)

declare("Unit_shadow_spr", shadow(), AREA)
declare("Unit_glow_spr", [halo(hero, colour) for hero, colour in HEROES.items()], AREA)
declare("Unit_grey_spr", [shadow() + greyed(at_play_size(*stunned(hero))) for hero in HEROES], AREA)
declare("Unit_busy_glow_spr", glow(0, -13, 38, 44, "#ffffff", 1, 0.55), AREA, zoom=1)
