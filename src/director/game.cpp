#include "director/game.h"
#include "levelmap/walker.h"
