/*
 * Builds the world map from levels/world_map.toml. The camera, the top bar and the buttons are
 * created first, then what the file lists: markers with their bases, scenery, islands and
 * signposts. The list of markers is read twice, once for the levels and once for the signposts.
 * Keys that no reader has asked for are refused.
 */
#include "assets/sprites/frontend.h"
#include "dialogs/dialogs.h"
#include "frontend/english_box.h"
#include "frontend/gmap_camera.h"
#include "frontend/gmap_pimp.h"
#include "frontend/gmap_scenery.h"
#include "frontend/level_select.h"
#include "frontend/rooms.h"
#include "levels/toml_fields.h"

namespace trail {

namespace {

using toml_fields::value_of;

/// Two styles of base take turns, and some are mirrored, so that neighbours do not look alike.
void place_base(World& world, const Level_select& marker) {
    const int level = marker.my_level;
    // The flag adds 0 or 1 to the first base's frame. Even levels get the second style, except the
    // last of the campaign.
    const bool second_style = level % 2 == 0 && level != last_campaign_level;
    world.create<Gmap_ornament>(marker.position, Gmap_ornament::first_base + second_style,
                                Scale{level % 5 < 2 ? -1.0 : 1.0, 1});
}

void place_markers(World& world, const toml::array& markers) {
    int level = 0;
    for (const toml::node& marker : markers) {
        // A level's number is its marker's place in the file, so moving an entry renumbers the
        // levels. Level 3 has neighbours 2 and 4, and -1 stands for no neighbour at either end.
        ++level;
        world.create<Level_select>(value_of<Vec2>(toml_fields::Fields(marker).require("at"), "at"), level,
                                   level > 1 ? level - 1 : -1, level < last_campaign_level ? level + 1 : -1);
    }
    for (const Level_select& marker : world.all<Level_select>())
        place_base(world, marker);
}

void place_scenery(World& world, const toml::array& scenery) {
    for (const toml::node& piece : scenery) {
        toml_fields::Fields fields(piece);
        const double size = fields.get("scale", 1.0);
        // A negative scale mirrors the piece without turning it upside down: -0.8 gives {-0.8,
        // 0.8}.
        world.create<Gmap_ornament>(value_of<Vec2>(fields.require("at"), "at"),
                                    value_of<int>(fields.require("frame"), "frame"), Scale{size, std::abs(size)});
        fields.refuse_other_keys();
    }
}

void place_signposts(World& world, const toml::array& markers) {
    constexpr Vec2 behind_marker{0, -19};
    for (const toml::node& marker : markers) {
        toml_fields::Fields fields(marker);
        // The place is read even if there is no signpost, so that the check for other keys does
        // not stumble over it.
        const Vec2 at = value_of<Vec2>(fields.require("at"), "at");
        if (std::string type; fields.take("signpost", type))
            world.create<Gmap_pimp>(at + behind_marker, type);
        fields.refuse_other_keys();
    }
}

} // namespace

void furnish_world_map(Game& game) {
    World& world = game.world;
    game.plan(Room::Global_map).background = sprites::Gmap_sea_spr;
    world.create<Gmap_camera>({});
    world.create<English_box>({});
    place_world_map_buttons(game);

    const toml::table file = toml_fields::parse_file(game.platform.content_folder + "/levels/world_map.toml");
    toml_fields::Fields map(file);
    place_markers(world, map.list("markers"));
    place_scenery(world, map.list("scenery"));
    int picture = 0;
    for (const toml::node& corner : map.list("islands"))
        world.create<Gmap_island>(value_of<Vec2>(corner, "islands"), picture++);
    place_signposts(world, map.list("markers"));
    // This has to follow the last read from the map, or a list still to be read would count as
    // unknown.
    map.refuse_other_keys();
}

} // namespace trail
