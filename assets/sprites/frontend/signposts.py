from kit.drawing import at, sprite
from kit.sheet import centred, declare
for name, count in dict(bee=1, wolf=7, boar=5, catacomb=1, hut=1, croc=4, deer=8, hyena=10, islander=1, camp=1, rat=4, bonus=2, monkey=1, captain=1, red_islander=1, bear=1, relic=4, quicksand=1, ruby=8, steam=3).items():
    declare(f"Sign_{name}_spr", [at(0, 0, sprite("star"), 0.6)] * count, centred(60))
