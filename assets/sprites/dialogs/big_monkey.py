"""The cartoon of the loss screen."""
from kit.drawing import at, glow, sprite
from kit.sheet import centred, declare

declare("Monkey_light", glow(0, 0, 240, 220, "#ffe0a0", 0.6), centred(500), zoom=0.5)
declare("Monkey_shadow", glow(0, 150, 140, 24, "#000000", 0.6), centred(500), zoom=0.5)
for name in [f"Bigmonkey_spr{n}" for n in range(1, 10)] + ["Banana_squeeze"]:
    declare(name, at(0, 150, sprite("monkey"), 2.6), centred(400), zoom=1)
