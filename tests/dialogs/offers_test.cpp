#include "dialog_test.h"
#include "dialogs/labels.h"
#include "dialogs/offers.h"
#include "dialogs/web_buttons.h"

namespace trail {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Offers : public Dialog_test {
protected:
    void visit_map(int level) {
        play(short_trail, {.level = level});
        game().go_to(Room::Global_map);
        step(60);
        world().canvas.check_texts = true;
        web().requests.clear();
    }
    Scripted_platform::Scripted_web& web() { return machine().web; }

    void enter_code(const std::string& code) {
        tap({400, 255});
        ASSERT_TRUE(machine().answer(true, code));
        step();
        choose(the<Code_box>(), Slot::yes);
    }
    void answer_with(const std::string& action) {
        send(Web_answer{static_cast<int>(web().requests.size()) - 1, 0, "action:" + action + "\r\n"});
        step(4);
    }
};

TEST_F(Offers, RatingPaysOnlyWithANetwork) {
    visit_map(12);
    choose(the<Rate_box>(), Slot::yes);
    EXPECT_EQ(the<Inscription>().text, game().texts["IAP error"]);
    EXPECT_EQ(global().ruby, 0);

    web().connected = true;
    choose(the<Rate_box>(), Slot::yes);
    EXPECT_EQ(save().whole("General", "ruby"), 10);
    EXPECT_EQ(game().settings().whole("Settings", "variable2"), 1);
    EXPECT_THAT(web().requests, ElementsAre(HasSubstr("/store/")));
    EXPECT_FALSE(offer_open(game()));
}

TEST_F(Offers, TheSharingOfferAndTheShareButtonCountTheirVisits) {
    visit_map(11);
    EXPECT_EQ(count<Code_button>(), 0);

    visit_map(18);
    type(Key::back);
    step(10);
    choose(the<MessageBox>(), Slot::no);
    step();
    EXPECT_FALSE(the<Code_button>().active()) << "the map is frozen again after a dialog above the offer";

    web().connected = true;
    choose(the<Share_box>(), Slot::yes);
    tap_in_room(the<Code_button>().position);
    EXPECT_EQ(game().settings().whole("Settings", "variable5"), 2);
    EXPECT_THAT(web().links, ElementsAre(HasSubstr("/bonus/"), HasSubstr("/bonus/")));
}

TEST_F(Offers, APromoCodeTravelsAsOneSegmentAndOnlyARewardClosesTheBox) {
    visit_map(3);
    web().connected = true;
    open_code_box(game());
    step(5);
    choose(the<Code_box>(), Slot::yes);
    enter_code("..");
    EXPECT_THAT(web().requests, testing::IsEmpty());
    EXPECT_EQ(the<Code_box>().answer, game().texts["Code deny"]);

    enter_code("a/b?c");
    EXPECT_THAT(web().requests, ElementsAre(EndsWith("/a%2Fb%3Fc")));
    answer_with("-1");
    EXPECT_EQ(the<Code_box>().answer, game().texts["Code used"]);

    choose(the<Code_box>(), Slot::yes);
    answer_with("5");
    EXPECT_EQ(count<Code_box>(), 0);
}

} // namespace
} // namespace trail
