#include "runtime/renderer.h"
