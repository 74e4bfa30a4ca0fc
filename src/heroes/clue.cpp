/*
 * Draws a slate with a small copy of the figure that the answer's stones form on the map. The
 * stones' places are collected, shrunk around the slate's centre, joined by lines and marked.
 */
#include "heroes/clue.h"

#include "assets/sprites/heroes.h"
#include "director/controller.h"
#include "levelmap/puzzle.h"
#include "levels/id_list.h"

namespace trail {

namespace {

/// The stones' places in the order of the cycle, and the first once more.
std::vector<Vec2> figure_on_map(Game& game) {
    std::vector<Vec2> corners;
    if (game.director().mistery_list.empty())
        return corners;
    // Only the first answer in the list is used, and an id without a stone on the map is left out.
    for (const int id : split_ids(game.director().mistery_list.front(), '.'))
        if (const auto* stone = game.world.first<Mistery_node>([id](const auto& any) { return any.node_id == id; }))
            corners.push_back(stone->position);
    return corners;
}

// The corners must not be empty, since minmax needs an element; draw_clue returns before that.
void fit_into(std::vector<Vec2>& corners, Vec2 centre, double size) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vec2::y);
    const Rect bounds = Rect::spanning({left.x, top.y}, {right.x, bottom.y});
    // Having size among the three keeps small figures from growing and a single point from
    // dividing by zero. A figure 130 wide shrinks to 26 by 0.2.
    const double shrink = size / std::max({bounds.width, bounds.height, size});
    for (Vec2& corner : corners)
        corner = centre + (corner - bounds.centre()) * shrink;
}

} // namespace

void draw_clue(Game& game, Canvas& canvas, Vec2 centre, int slate) {
    if (!canvas.drawing())
        return;
    canvas.sprite(sprites::Quiz_spr, centre, {.frame = slate, .scale = 0.85});

    std::vector<Vec2> corners = figure_on_map(game);
    if (corners.empty())
        return;
    fit_into(corners, centre, 26);
    for (std::size_t i = 1; i < corners.size(); ++i)
        canvas.line(corners[i - 1], corners[i], 2.2, rgb(0xffd84a));
    for (const Vec2 corner : corners)
        canvas.sprite(sprites::Quiz_mark_spr, corner, {.scale = 0.85});
}

} // namespace trail
