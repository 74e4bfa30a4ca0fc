/*
 * Replaces the machine with plain objects whose fields a test reads and sets directly. Calls made
 * through platform end up in the lists of the services, while queries return whatever the fields
 * hold at that moment. Nothing answers by itself: a test puts notices and input into next, or
 * calls answer for an open dialog, and the code that runs the frames has to take them from there.
 */
#pragma once

#include "runtime/files.h"
#include "runtime/platform.h"

#include <deque>

namespace trail {

/// The machine that tests play on: every service records what it is asked and answers only what the test tells it to.
class Scripted_platform {
public:
    // The files, renderer and mixer are referred to, not owned, so they must outlive this object.
    Scripted_platform(Files& files, std::uint64_t seed, Renderer* renderer = nullptr, Mixer* mixer = nullptr);

    // Starts offline. get records a request even then, and its Web_answer is for the test to put
    // into next.notices under the returned id.
    struct Scripted_web final : Web {
        bool connected = false;
        std::vector<std::string> requests; ///< a request's id is its index
        std::vector<std::string> links;

        bool online() const override { return connected; }
        int get(const std::string& url) override;
        // Private in Web, where open_link is the way in; public here, so a test can also call it
        // directly.
        bool open_page(const std::string& url) override;
    } web;

    // buy and consume send no Store_event. To play a purchase through, a test fills purchases and
    // adds an event whose index points into it.
    struct Scripted_store final : Store {
        std::vector<Product> products;
        std::vector<std::string> bought;
        std::vector<std::string> consumed;
        std::vector<Purchase> purchases; ///< what details() tells, by index
        bool there = true;

        bool present() const override { return there; }
        // Replaces the earlier list, while bought and consumed grow with each call.
        void register_products(const std::vector<Product>& offered) override { products = offered; }
        void buy(const std::string& product, const std::string&) override { bought.push_back(product); }
        Purchase details(int index) const override;
        void consume(const std::string& product) override { consumed.push_back(product); }
    } store;

    struct Scripted_social final : Social {
        struct Post {
            std::string title, caption, text;
        };
        // log_in leaves this alone, so a test must set "AUTHORISED" itself to play a logged-in
        // user.
        std::string state;
        std::vector<std::vector<std::string>> logins;
        std::vector<Post> posts;

        void log_in(const std::vector<std::string>& permissions) override { logins.push_back(permissions); }
        std::string status() const override { return state; }
        void post(const std::string& title, const std::string& caption, const std::string& text) override {
            posts.push_back({title, caption, text});
        }
    } social;

    struct Scripted_analytics final : Analytics {
        struct Event {
            std::string event, key;
            double value;
        };
        std::vector<Event> events;

        void send(const std::string& event, const std::string& key, double value) override {
            events.push_back({event, key, value});
        }
    } analytics;

    // Every question, yes-or-no and file ones included, becomes a Question with an id from one
    // shared count. A message is just recorded: it opens nothing and needs no answer.
    struct Scripted_dialogs final : System_dialogs {
        struct Question {
            int id;
            std::string prompt;
            std::string preset;
        };
        // Oldest first; answer takes from the front.
        std::deque<Question> open;
        std::vector<std::string> messages;

        int ask_text(const std::string& prompt, const std::string& preset) override;
        int ask_number(const std::string& prompt, int preset) override;
        int ask_yes_no(const std::string& question) override { return ask_text(question, ""); }
        int ask_file(const std::string& filter) override { return ask_text(filter, ""); }
        void show_message(const std::string& message) override { messages.push_back(message); }

    private:
        int last_id_ = 0;
    } dialogs;

    struct Scripted_device final : Device {
        System kind = System::linux_desktop;
        std::string locale = "en";
        Vec2 window{view_width, view_height};
        std::vector<int> vibrations;
        // Set by the constructor of Scripted_platform and overwritten by each fresh_seed.
        std::uint64_t seed = 0;

        System system() const override { return kind; }
        std::string language() const override { return locale; }
        // The clock stands still, so results that depend on the time repeat.
        Date_time now() const override { return {2020, 6, 15, 12, 30}; }
        std::uint64_t fresh_seed() override;
        void vibrate(int effect) override { vibrations.push_back(effect); }
        void keep_awake() override {}
        Vec2 window_size() const override { return window; }
        // Takes effect at once: the next window_size returns the new size.
        void resize_window(Vec2 size) override { window = size; }
    } device;

    // Refers to the services above, so a copy of the whole object would still lead to the services
    // of the first.
    Platform platform;
    /// What the next frame will see.
    Happenings next;

    /// Answers the oldest open system dialog; false when none is open.
    bool answer(bool confirmed, const std::string& text = "");
};

} // namespace trail
