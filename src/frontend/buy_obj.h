#pragma once

#include "director/game_entity.h"

namespace trail {

/// Sees one purchase through: it asks the store to sell a pack, has the paid pack consumed and then hands over the
/// rubies, telling in a corner of the view how far it has come. The shop stays live beneath it.
class Buy_obj final : public Game_entity {
public:
    explicit Buy_obj(std::string store_id = "");

    const std::string iap_id;
    std::string text;
    bool ready = false; ///< finished, for good or ill: the next press closes it

    /// Takes up the purchases that were paid for but never handed over.
    void complete_pending_purchases();

    void draw(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_store_event(const Store_event& event) override;
    /// A finished panel closes on any press, and one on the panel does nothing else.
    bool claims_pointer() const override { return closes_on_press() && touches(pointer()); }
    void on_press() override;
    void step() override;
    void end_step() override { position = view().origin() + Vec2{775, 33}; }

    void ask_store();
    void give_up();
    void consume();
    void grant();
    void hand_over(const std::vector<int>& packs);
    void finish(std::string_view text_key);
    bool closes_on_press() const { return ready && !consuming_.running() && !granting_.running(); }

    std::vector<std::string> to_consume_;
    int cooldown_ = 40; ///< frames until a missing connection counts
    bool granted_ = false;

    Timer asking_{*this, &Buy_obj::ask_store};
    Timer giving_up_{*this, &Buy_obj::give_up};
    Timer granting_{*this, &Buy_obj::grant};
    Timer consuming_{*this, &Buy_obj::consume};
};

/// Opens a purchase panel that buys nothing, a second after it is placed.
class Buy_shadow final : public Game_entity {
private:
    void on_create() override { opening_.start(seconds(1)); }
    void open_panel();

    Timer opening_{*this, &Buy_shadow::open_panel};
};

} // namespace trail
