"""Rubies, relics and the small signs that every screen shares."""
from kit.drawing import at, sprite
from kit.interface import inked, slab
from kit.sheet import centred, circle, declare

declare("Ruby_spr", [at(0, 0, sprite("ruby"), 1.25)] * 8, centred(72), circle(8))
declare("Art_spr", [sprite("star")] * 4, centred(64))
declare("Force_panel_spr", [inked(slab(-12, -6, 24, 12, 6), "#1f8ca8")] * 6, centred(48, 20))
declare("Question_spr", [sprite("star")] * 8, centred(56))
declare("Unit_arrow_spr", [sprite("arrow", tint="#62bf32")] * 6, centred(64))
declare("Fr_bar", [sprite("log")] * 12, centred(44, 12))
declare("Finger_spr", sprite("lens"), centred(64))
declare("Fruit_spr", sprite("apple"), centred(64))
declare("Gru_spr", sprite("balloon"), centred(260))
declare("Intro_glow_spr", [sprite("sparkle")] * 2, (0, 0, 400, 240))
declare("Ground_spr", sprite("sparkle"), (0, 0, 240, 240), tiled=True)
