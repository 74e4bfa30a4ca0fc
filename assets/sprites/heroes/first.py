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
