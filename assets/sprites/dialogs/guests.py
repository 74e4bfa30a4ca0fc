"""Those who stand beside a dialog. Their origin is between their feet."""
from kit.drawing import REST, figure
from kit.sheet import declare

AREA = (-110, -260, 220, 280)
HEROES = ("jack", "anna", "louis", "doctor")
declare("Guest_hero_spr", [figure(name, 0, 0, REST[name], 1.3) for name in HEROES * 2], AREA)
declare("Toviman_spr", figure("islander", 0, 0, REST["islander"], 1.3), AREA)
declare("Gru_free_spr", figure("louis", 0, 0, REST["louis"], 1.3, flip=True), AREA)
declare("Pirate_spr", [figure("jack", 0, 0, REST["jack"], 1.3, flip=True)] * 5, AREA)
