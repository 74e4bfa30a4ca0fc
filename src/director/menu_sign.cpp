/*
 * Starts a sign's delay when a tap is released inside its hit box, unless any sign is already
 * waiting, and works out how its lettering glows.
 */
#include "director/menu_sign.h"

#include "runtime/fields.h"

namespace trail {

void Menu_sign::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("busy", busy());
    fields.show("x_shift", hit_box_.centre().x);
    fields.show("y_shift", hit_box_.centre().y);
    fields.show("x_rad", hit_box_.width / 2);
    fields.show("y_rad", hit_box_.height / 2);
}

void Menu_sign::on_release() {
    if (!any_sign_busy() && hit_box_.moved(position).contains(pointer())) {
        game().vibrate();
        choose();
    }
}

bool any_menu_sign_busy(World& world) {
    return world.first<Menu_sign>([](const Menu_sign& sign) { return sign.busy(); }) != nullptr;
}

// Sizes of the sine up to 0.75 give 0; 0.9 gives 0.6 and 1 gives 1.
double Menu_sign::glint(double phase) {
    return std::max(0.0, (std::abs(std::sin(phase)) - 0.75) * 4);
}

} // namespace trail
