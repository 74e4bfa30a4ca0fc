/*
 * Drives the game's web offers on the global map against a scripted web service, checking what is
 * sent or opened, what is counted in the settings and save, and whether an offer stays open. A
 * test picks a level, goes to the map, sets the connection and presses a button. The scripted web
 * records links and requests, and the promo code test also feeds replies back through it.
 */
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
    // The list of requests is emptied last, so exact matches afterwards see only what the test
    // itself causes on the map.
    void visit_map(int level) {
        play(short_trail, {.level = level});
        game().go_to(Room::Global_map);
        step(60);
        world().canvas.check_texts = true;
        web().requests.clear();
    }
    Scripted_platform::Scripted_web& web() { return machine().web; }

    // The tap comes first because the scripted machine needs an open text prompt to answer. A
    // failed assertion ends only this helper; the calling test runs on.
    void enter_code(const std::string& code) {
        tap({400, 255});
        ASSERT_TRUE(machine().answer(true, code));
        step();
        choose(the<Code_box>(), Slot::yes);
    }
    // Replies to the newest request, whose id is its index: with one request sent, the id is 0. A
    // request must therefore exist, or the id would be -1.
    void answer_with(const std::string& action) {
        send(Web_answer{static_cast<int>(web().requests.size()) - 1, 0, "action:" + action + "\r\n"});
        step(4);
    }
};

TEST_F(Offers, RatingPaysOnlyWithANetwork) {
    start_over_with_config(with_service);
    visit_map(12);
    choose(the<Rate_box>(), Slot::yes);
    EXPECT_EQ(the<Inscription>().text, game().texts["IAP error"]);
    EXPECT_EQ(global().ruby, 0);

    web().connected = true;
    // The same box is answered again, which works only if the failed attempt left it open. The
    // single request expected below also shows that the first attempt sent none.
    choose(the<Rate_box>(), Slot::yes);
    EXPECT_EQ(save().whole("General", "ruby"), 10);
    EXPECT_EQ(game().settings().whole("Settings", "variable2"), 1);
    EXPECT_THAT(web().requests, ElementsAre(HasSubstr("/store/")));
    EXPECT_FALSE(offer_open(game()));
}

TEST_F(Offers, TheSharingOfferAndTheShareButtonCountTheirVisits) {
    start_over_with_config(with_service);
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
    // The second counted visit: the offer's yes made the first, so both share one counter and it
    // reads 2.
    tap_in_room(the<Code_button>().position);
    EXPECT_EQ(game().settings().whole("Settings", "variable5"), 2);
    EXPECT_THAT(web().links, ElementsAre(HasSubstr("/bonus/"), HasSubstr("/bonus/")));
}

// A page of the web service opens only where the service can be reached. Elsewhere each button and offer says so,
// counts nothing and asks nothing, and an offer stays open to be declined.
TEST_F(Offers, EveryWebButtonAndOfferSaysWhenTheServiceCannotBeReached) {
    struct Use {
        std::string_view name;
        int level;                // the first level not passed, where it stands on the map
        std::string_view counter; // the settings key that counts its uses, if any
        std::string_view address; // a part of the page that it opens or of the request that it sends
        bool offer;
        std::function<void()> press;
    };
    // Each press looks up its box or button when it is called, since the table is built before the
    // loop starts the games over.
    const Use uses[] = {
        {"help", 13, "", "/2/help/linux/en/", false, [this] { choose(show("about"), Slot::no); }},
        {"share", 13, "variable5", "/2/bonus/linux/en/", false, [this] { tap_in_room(the<Code_button>().position); }},
        {"sharing offer", 18, "variable5", "/2/bonus/linux/en/", true, [this] { choose(the<Share_box>(), Slot::yes); }},
        {"rating offer", 12, "variable2", "/2/store/linux/en/", true, [this] { choose(the<Rate_box>(), Slot::yes); }},
    };
    struct Machine {
        bool service;
        std::string_view store;
        bool online;
    };
    const Machine machines[] = {
        {false, "none", false},
        // The desktop counts itself online for the store's sandbox, with no web service behind it.
        {false, "sandbox", true},
        {true, "sandbox", false},
        {true, "none", true},
    };
    for (const Use& use : uses) {
        for (const auto& [service, store, online] : machines) {
            // The store line always comes last, after a newline if the service's settings precede
            // it.
            const std::string config =
                (service ? std::string(with_service) + "\n" : "") + "store = " + std::string(store);
            SCOPED_TRACE(std::string(use.name) + (service ? ", a service" : ", no service") + ", store " +
                         std::string(store) + (online ? ", online" : ", offline"));
            // Every pairing starts over, because the counter is expected to be exactly 0 or 1 and
            // at most one address may be reached.
            start_over_with_config(config);
            visit_map(use.level);
            web().connected = online;
            use.press();
            step(2);

            // Both are needed, so of the four machines only the last opens a page; an online
            // sandbox store alone does not.
            const bool opens = service && online;
            // Sharing shows up among the links and rating among the requests, so both lists are
            // joined before the comparison.
            std::vector<std::string> reached = web().links;
            std::ranges::copy(web().requests, std::back_inserter(reached));
            if (opens)
                EXPECT_THAT(reached, ElementsAre(HasSubstr(use.address)));
            else
                EXPECT_THAT(reached, testing::IsEmpty());
            const bool said =
                std::ranges::any_of(world().including_inactive<Inscription>(),
                                    [&](const Inscription* label) { return label->text == game().texts["IAP error"]; });
            EXPECT_EQ(said, !opens);
            // Help has no counter, so there is no key to read for it.
            if (!use.counter.empty()) {
                EXPECT_EQ(game().settings().whole("Settings", use.counter), opens ? 1 : 0);
            }
            if (use.offer) {
                EXPECT_EQ(offer_open(game()), !opens);
            }
        }
    }
}

TEST_F(Offers, APromoCodeTravelsAsOneSegmentAndOnlyARewardClosesTheBox) {
    visit_map(3);
    web().connected = true;
    open_code_box(game());
    step(5);
    choose(the<Code_box>(), Slot::yes);
    // Two dots would mean the parent folder in a path, so the code is refused before anything is
    // sent.
    enter_code("..");
    EXPECT_THAT(web().requests, testing::IsEmpty());
    EXPECT_EQ(the<Code_box>().answer, game().texts["Code deny"]);

    // Escaped, the slash cannot split the code into two segments, nor the question mark start a
    // query.
    enter_code("a/b?c");
    EXPECT_THAT(web().requests, ElementsAre(EndsWith("/a%2Fb%3Fc")));
    answer_with("-1");
    EXPECT_EQ(the<Code_box>().answer, game().texts["Code used"]);

    // The reply -1 left the box open, so it can be used again; the reply 5 then closes it.
    choose(the<Code_box>(), Slot::yes);
    answer_with("5");
    EXPECT_EQ(count<Code_box>(), 0);
}

} // namespace
} // namespace trail
