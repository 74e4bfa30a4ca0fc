"""The icon of the window and of the desktop entry: a ruby on jungle leaves."""
from kit.drawing import at, glow, sprite
from kit.interface import spray
from kit.sheet import centred, declare

declare("Game_icon", at(0, 24, spray(), 1.02) + at(0, 4, spray(), 0.68, 180) + glow(0, 4, 52, 52, "#ffe89c", 0.9)
        + at(0, 6, sprite("ruby"), 1.85), centred(128), tiled=True)  # kept whole, so that its page is the icon file
