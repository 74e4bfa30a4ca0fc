"""The heroes and their marks."""
from kit.drawing import HEROES, REST, at, figure, sprite, line, oval
from kit.sheet import centred, circle, declare
for n, (h, c) in enumerate(zip(HEROES, (9, 7, 12, 9)), 1):
    declare(f"Unit{n}_stay", [figure(h, 0, 14, REST[h])] * c, centred(100), circle(11))
declare("Unit_button_spr", [figure(h, 0, 14, REST[h]) for h in HEROES], centred(100), circle(11))
declare("Icons_spr", [sprite("shovel")] * 14, centred(70))
declare("Stars_spr", [at(0, 0, sprite("star"), .3)] * 8, centred(50))
declare("Progressbar_spr", [line(oval(0, 0, 20, 20), "#ffffff", 3)] * 61, centred(50))
declare("Quiz_spr", [sprite("chart")] * 6, centred(50))
from kit.drawing import walk
from kit.interface import button
for n, h in enumerate(HEROES, 1):
    declare(f"Unit{n}_spr", [figure(h, 0, 14, walk(i)) for i in range(8)], centred(100), circle(11))
for n in "busy glow grey death sink eat research dig mud climb howling sleep fire ritual".split():
    declare(f"Unit_{n}_spr", [figure(h, 0, 14, REST[h]) for h in HEROES], centred(100), circle(11))
for n in "Unit_shadow Unit_busy_glow Work_badge Eat_icon Howl_icon Dig_icon Research_icon Shaman_icon Bubble_icon Mud_icon Unit_howl Frrt Unit_smoke Fast_forward_sign".split():
    declare(f"{n}_spr", [line(oval(0, 0, 2, 2), "#ffffff", 1)] * 20, centred(50), circle(20))
for n in "Command Speed_up Frt_button".split():
    declare(f"{n}_spr", [button("#1f8ca8", "")] * 8, centred(80), circle(27))
