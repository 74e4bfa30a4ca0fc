"""The panel on which the desktop asks its questions: a name, a number, yes or no."""
from random import Random

from kit.drawing import SHADOW, clip, fill, form, glow, line
from kit.interface import inked, panel, slab
from kit.sheet import centred, declare


def prompt_button(colour):
    shine = fill(slab(-62, -17, 124, 15, 8), "#ffffff", 0.25)
    return (glow(2, 6, 88, 34, SHADOW, 0.45, 0.6) + inked(slab(-76, -25, 152, 50, 23), "#f6bc44")
            + form(slab(-71, -20, 142, 40, 19), colour, shine))


FIELD = slab(-160, -19, 320, 38, 9)

declare("Prompt_panel_spr", panel(Random(4)), (0, 0, 800, 480))
declare("Prompt_button_spr", [prompt_button("#62bf32"), prompt_button("#e0603a")], centred(190, 90))
declare("Prompt_entry_spr", fill(FIELD, "#fffaea") + clip(FIELD, line("M-158 19V-17H160", "#c0843c", 5, 0.35))
        + line(FIELD, "#7c4820", 1.4), centred(330, 48))
