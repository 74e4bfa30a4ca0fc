/*
 * Finds a hint's frame by level in one of two fixed tables, chosen by the zone's hint image, and
 * gives nothing where the table has no entry.
 */
#include "levels/hint_icons.h"

#include <map>

namespace trail {
namespace {

// Frames by level.
const std::map<int, int> first_hint_frames{
    {10, 0}, {11, 0},  {12, 1},  {13, 4}, {14, 0},  {15, 3}, {16, 1}, {17, 2}, {18, 12}, {19, 6}, {20, 1},  {21, 4},
    {22, 0}, {23, 2},  {24, 13}, {25, 1}, {26, 12}, {28, 1}, {29, 0}, {30, 1}, {31, 0},  {32, 4}, {33, 0},  {34, 4},
    {35, 1}, {36, 17}, {38, 18}, {39, 5}, {40, 4},  {41, 1}, {42, 4}, {45, 0}, {46, 22}, {47, 1}, {48, 13}, {49, 4},
    {50, 1}, {91, 4},  {92, 1},  {93, 1}, {94, 1},  {95, 0}, {96, 1}, {98, 4}, {99, 0}};
const std::map<int, int> second_hint_frames{{20, 13}, {21, 2},  {25, 15}, {28, 2},  {29, 16}, {31, 18},
                                            {32, 12}, {33, 9},  {34, 14}, {36, 8},  {40, 19}, {41, 5},
                                            {42, 20}, {45, 21}, {47, 23}, {49, 11}, {98, 2},  {99, 12}};

} // namespace

std::optional<int> hint_frame(int level, int hint_image) {
    if (hint_image != 1 && hint_image != 2)
        return std::nullopt;
    const std::map<int, int>& frames = hint_image == 1 ? first_hint_frames : second_hint_frames;
    // A level may be in one table and not in the other: level 20 gives frame 1 for image 1 and 13
    // for image 2, while level 10 has a frame for image 1 only. Level 27 is in neither.
    const auto found = frames.find(level);
    return found == frames.end() ? std::nullopt : std::optional(found->second);
}

} // namespace trail
