#include "director/pers_off.h"

#include "dialogs/dialogs.h"
#include "director/controller.h"

namespace trail {

void Pers_off::release_room() {
    world().keep_room(false);
    destroy();
    // The dialog that the player left through still freezes the level, and the director waits with the rest.
    if (dialog_open(game())) {
        director().expect_return();
        director().deactivate();
        mark_dialogs_resumed(game());
    }
}

} // namespace trail
