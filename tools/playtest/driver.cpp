#include "playtest/driver.h"
