/*
 * Freezes the scene behind an overlay and wakes it again. The plans at the top say, for each kind
 * of overlay, which types go into the still picture, in what order, and which go on running.
 * freeze_scene wakes the world, draws the backdrop, the menu and the layers into picture_, then
 * puts everything but the overlay and the awake types to sleep. After that, draw_frozen_scene
 * shows the picture until close_box frees it and wakes the world. The flag ready spans the time
 * from freeze to close, and picture_lost compares it with the picture itself.
 */
#include "dialogs/overlay.h"

#include "levelmap/backdrop.h"
#include "runtime/fields.h"

#include <algorithm>

namespace trail {

namespace {

using Types = Freeze_plan::Types;

// These groups are shared by the plans below. They are built at start-up in the order they are
// defined, so they must stay above the plans that copy them. The menu group is not a layer:
// freeze_scene draws it before the layers, and only if the plan shows the menu.
const Types menu{"Menu_back_obj", "New_game", "Continue_game", "About_game", "Exit_game", "Menu_shark", "Promo_button"};
const Types islands{"Gmap_camera", "Gmap_island", "Level_select_road", "Gmap_ornament"};
const Types markers{"Level_select", "Gmap_pimp"};
const Types zones{"Node_smell", "Road_smell", "Node"};
const Types bookcase{"Skill_window", "Book_polka", "Ability_button"};
const Types top_bar{"English_bottom", "Code_button", "English_box", "FBinvite"};
const Types shop{"Shop_window", "Shop_buttons"};
const Types wildlife{"Lake",  "Timber", "Bridge", "Swamp",     "BeeHome", "ShamanHome",
                     "Liana", "Unit",   "Hyena",  "Crocodile", "Deer",    "Bee"};
const Types balloons{"Bombardier", "Bombardier2", "Sandbomb"};
const Types weather{"Dark_night", "Dark_rain"};
const Types commands{"Button_parent"};
const Types head_up_display{"Controller"};
const Types dialogs{"MessageBox", "MessageBox_button"};

// Layers run from back to front, so moving one changes what covers what. The display layer is the
// one part that differs between the plans made here.
Freeze_plan dialog_plan(const Types& display) {
    return {.layers = {islands,
                       zones,
                       {"Dust_obj"},
                       markers,
                       {"Gmap_cloud", "Zeppelin2"},
                       bookcase,
                       top_bar,
                       wildlife,
                       {"Collider_obj", "Node_art_showing"},
                       balloons,
                       weather,
                       commands,
                       display,
                       shop,
                       {"Big_monkey"}},
            .awake = {"MessageBox_button", "Dialog_control", "Result_piece", "Pers_off"}};
}

} // namespace

const Freeze_plan freeze_plans::dialog = dialog_plan(head_up_display);
// An empty display layer draws nothing, so this picture leaves out the Controller that the dialog
// plan shows.
const Freeze_plan freeze_plans::victory = dialog_plan({});

// Message boxes and their buttons are part of this picture and sleep under the overlay, because
// the awake list names nothing but Buy_obj.
const Freeze_plan freeze_plans::tutorial{.shows_menu = false,
                                         .layers = {islands,
                                                    markers,
                                                    {"Gmap_cloud", "English_bottom", "Zeppelin4", "Code_button"},
                                                    zones,
                                                    {"Dust_obj", "Zeppelin2"},
                                                    bookcase,
                                                    shop,
                                                    {"English_box"},
                                                    wildlife,
                                                    {"Collider_obj", "Node_art_showing"},
                                                    balloons,
                                                    weather,
                                                    commands,
                                                    {"Speed_up_obj"},
                                                    head_up_display,
                                                    dialogs},
                                         .awake = {"Buy_obj"}};

// With rebuilds_ground off, a missing back_image is not built again for this picture.
const Freeze_plan freeze_plans::loss_screen{.rebuilds_ground = false,
                                            .layers = {islands,
                                                       {"Gmap_cloud"},
                                                       zones,
                                                       markers,
                                                       {"Zeppelin2", "Book_polka", "English_bottom", "English_box"},
                                                       wildlife,
                                                       weather,
                                                       balloons,
                                                       commands,
                                                       head_up_display,
                                                       shop,
                                                       dialogs},
                                            .awake = {"MessageBox_button", "Money"}};

// Controller is both drawn and awake: the picture holds its look at the moment of freezing, while
// the entity itself runs on.
const Freeze_plan freeze_plans::offer{.layers = {islands,
                                                 {"Gmap_cloud"},
                                                 zones,
                                                 markers,
                                                 {"Zeppelin2"},
                                                 bookcase,
                                                 top_bar,
                                                 {"Settings_button"}, // the menu's, which sleeps under the box
                                                 wildlife,
                                                 {"Node_art_showing"},
                                                 weather,
                                                 {"Bombardier", "Sandbomb"},
                                                 commands,
                                                 head_up_display,
                                                 shop,
                                                 {"Big_monkey"}},
                                      .awake = {"MessageBox_button", "Controller"}};

void Overlay::freeze_scene(const Freeze_plan& plan) {
    Canvas& canvas = world().canvas;
    // Everything is woken first, because visible_of_type does not look among the inactive. On a
    // second freeze the scene is still asleep from the first and would be missing from the
    // picture.
    world().activate_all();
    if (plan.rebuilds_ground && room() == Room::Level_room && !global().back_image.exists())
        build_backdrop(game());
    // A picture that still exists is drawn over, so freezing twice does not make a second image.
    if (!picture_.exists())
        picture_ = canvas.make_image(view().size());

    // Each draws as its own draw handler would, so that what it sets out to be read is noted as its own.
    const int drawer = canvas.drawer;
    read_in_picture_ = canvas.draw_into(picture_, view().origin(), [&] {
        draw_backdrop(canvas);
        if (plan.shows_menu)
            for (std::string_view name : menu)
                for (Game_entity* entity : visible_of_type(name)) {
                    // The menu's entities are drawn with draw, those in the layers below with
                    // draw_snapshot, which may show less; Result_tally's leaves out the relic, for
                    // one.
                    canvas.drawer = entity->id();
                    entity->draw(canvas);
                }
        for (const Types& layer : plan.layers)
            for (std::string_view name : layer)
                for (Game_entity* entity : visible_of_type(name)) {
                    canvas.drawer = entity->id();
                    entity->draw_snapshot(canvas);
                }
    });
    // The canvas gets back the drawer it had, so that later drawing is not noted under the last
    // entity of the picture.
    canvas.drawer = drawer;

    ready = true;
    // Sleep must follow the drawing, which needs the scene active, and the awake types must be
    // woken after it, or they would be put to sleep again.
    world().deactivate_all_but(*this);
    for (std::string_view name : plan.awake)
        wake(name);
}

void Overlay::draw_backdrop(Canvas& canvas) const {
    const Room_plan& plan = game().plan(room());
    // The clear covers whatever an earlier freeze left in a reused picture. Background and ground
    // then go on top of it, in that order.
    canvas.clear(plan.colour);
    if (plan.background)
        canvas.tiled(plan.background, view());
    if (room() == Room::Level_room)
        draw_ground(game(), canvas);
}

std::vector<Game_entity*> Overlay::visible_of_type(std::string_view type_name) const {
    std::vector<Game_entity*> found;
    for (Game_entity& entity : all<Game_entity>())
        if (entity.visible && is_of_type(entity, type_name))
            found.push_back(&entity);
    // The largest depth comes first and so lies furthest back: depths 5, 10 and 0 are drawn as 10,
    // 5, 0. Entities of equal depth keep the order in which they were found.
    std::ranges::stable_sort(found, std::greater{}, &Entity::depth);
    return found;
}

bool Overlay::wake(std::string_view type_name) const {
    bool found = false;
    // The search takes in sleeping entities, since freeze_scene has just put them all to sleep.
    for (Entity* entity : world().including_inactive<Entity>()) {
        if (is_of_type(*entity, type_name)) {
            entity->activate();
            found = true;
        }
    }
    return found;
}

void Overlay::draw_frozen_scene(Canvas& canvas) const {
    canvas.image(picture_, view().origin());
}

// The flag ready is left as it is, so an overlay that lives on sees picture_lost and can freeze
// the scene anew, as Offer_box::draw does.
void Overlay::on_room_end() {
    picture_.free();
    read_in_picture_.clear();
    // A room may end under a frozen scene: a language chosen in the menu starts it afresh, even while the settings
    // opened over the language box are freezing it. What goes along into the next room must not sleep on there.
    if (ready && !world().room_kept())
        for (Entity* entity : world().including_inactive<Entity>())
            if (entity->persistent)
                entity->activate();
}

void Overlay::close_box() {
    world().activate_all();
    picture_.free();
    read_in_picture_.clear();
    // Clearing the flag keeps picture_lost from taking the freed picture for one that must be made
    // again.
    ready = false;
}

void Overlay::close_and_destroy() {
    // close_box is virtual, so a derived class's own closing runs here too, before the entity is
    // destroyed.
    close_box();
    destroy();
}

void Overlay::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("type", type);
    fields.show("ready", ready);
}

} // namespace trail
