"""Captain Bruno and his balloon, as the story shows them."""
from kit.drawing import at, sprite
from kit.sheet import centred, declare

declare("Gru_spr", at(0, -20, sprite("balloon"), 1.3), centred(200, 240))
