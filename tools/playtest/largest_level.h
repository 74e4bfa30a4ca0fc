#pragma once

#include <string>

namespace trail {

/// The text of the largest level that a level file may give: a wide room with every list as long as it may be, every
/// flag on as many zones as it may be, and every count of rubies and of trees at its end.
std::string largest_level_text();

} // namespace trail
