#pragma once

#include "runtime/arguments.h"

/// The commands of `playtest`. Each returns the exit status.
namespace trail::commands {

int drive(Arguments& arguments);

} // namespace trail::commands
