#pragma once

#include "runtime/input.h"
#include "runtime/web_link.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace trail {

class Files;
class Mixer;
class Renderer;

// Services answer with notices at the start of a later frame.

struct Web_answer {
    int id;
    int status; ///< negative for a failure
    std::string result;
};

struct Dialog_answer {
    int id;
    bool confirmed;   ///< false for "no" and for a cancelled dialog
    std::string text; ///< what was entered, or the chosen file
};

struct Store_event {
    static constexpr int purchase = 2;
    static constexpr int consumption = 3;

    int type;
    int index = 0;       ///< of a purchase, for Store::details
    std::string product; ///< of a consumption
};

struct Push_notice {
    std::string type;
    int status; ///< 0 for a failure
    std::string data;
    std::string error;
};

using Notice = std::variant<Web_answer, Dialog_answer, Store_event, Push_notice>;

class Web {
public:
    virtual ~Web() = default;

    virtual bool online() const = 0;
    /// Starts a GET and returns the id that its Web_answer will carry.
    virtual int get(const std::string& url) = 0;
    /// Shows a page in the browser. A link that is no web link is refused, and the error stream says why.
    bool open_link(const std::string& url);

private:
    virtual bool open_page(const std::string& url) = 0;
};

class Store {
public:
    struct Product {
        std::string id;
        std::string title;
        std::string type; ///< empty where the system wants none
    };
    struct Purchase {
        int status; ///< 0 when it was bought
        std::string product;
    };

    virtual ~Store() = default;

    /// Whether there is a store here at all. Where there is none, a purchase would wait for an answer that never comes.
    virtual bool present() const = 0;
    virtual void register_products(const std::vector<Product>& products) = 0;
    virtual void buy(const std::string& product, const std::string& payload) = 0;
    virtual Purchase details(int index) const = 0;
    virtual void consume(const std::string& product) = 0;
};

class Social {
public:
    virtual ~Social() = default;

    virtual void log_in(const std::vector<std::string>& permissions) = 0;
    /// "AUTHORISED" when logged in.
    virtual std::string status() const = 0;
    virtual void post(const std::string& title, const std::string& caption, const std::string& text) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void send(const std::string& event, const std::string& key, double value) = 0;
};

/// Questions to the player from outside the game's rooms. Each returns the id that its Dialog_answer will carry.
class System_dialogs {
public:
    virtual ~System_dialogs() = default;

    virtual int ask_text(const std::string& prompt, const std::string& preset) = 0;
    virtual int ask_number(const std::string& prompt, int preset) = 0;
    virtual int ask_yes_no(const std::string& question) = 0;
    /// The filter is a description, "|" and a pattern.
    virtual int ask_file(const std::string& filter) = 0;
    /// The game stands still until the player has read it.
    virtual void show_message(const std::string& message) = 0;
};

enum class System { windows, windows_store, windows_phone, linux_desktop, macos, ios, android, tizen, unknown };

struct Date_time {
    int year, month, day, hour, minute;
};

class Device {
public:
    virtual ~Device() = default;

    virtual System system() const = 0;
    /// As "en" or "ru".
    virtual std::string language() const = 0;
    virtual Date_time now() const = 0;
    /// A seed from the clock; under test, the next of a fixed series.
    virtual std::uint64_t fresh_seed() = 0;
    virtual void vibrate(int effect) = 0;
    virtual void keep_awake() = 0;
    virtual Vec2 window_size() const = 0;
    virtual void resize_window(Vec2 size) = 0;
};

/// What has happened outside since the last frame.
struct Happenings {
    std::vector<Notice> notices;
    std::vector<Input_event> input;
    bool paused = false;
    bool images_lost = false;
};

/// Everything that the game needs from the machine.
struct Platform {
    std::string content_folder;
    Renderer* renderer; ///< null in an undrawn run
    Mixer* mixer;       ///< null without a sound device
    Files& files;
    Web& web;
    Store& store;
    Social& social;
    Analytics& analytics;
    System_dialogs& dialogs;
    Device& device;
};

} // namespace trail
