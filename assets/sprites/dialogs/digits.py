"""The large digits of results. They are white, to be tinted."""
from kit.drawing import text
from kit.sheet import centred, declare

declare("Score_spr", [text(0, 0, digit, 28, "#ffffff", fat=0.12) for digit in "0123456789"], centred(32, 40), zoom=4)
declare("Slash_spr", text(0, 0, "/", 28, "#ffffff", fat=0.1), centred(32, 44), zoom=3)
