#pragma once

#include "runtime/arguments.h"

/// The commands of `playtest`. Each returns the exit status.
namespace trail::commands {

int bench(Arguments& arguments);
int drive(Arguments& arguments);
int fuzz(Arguments& arguments);
int gallery(Arguments& arguments);
int kills(Arguments& arguments);
int soak(Arguments& arguments);
int solve(Arguments& arguments);

} // namespace trail::commands
