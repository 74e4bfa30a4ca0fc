// `playtest drive`: reads one command a line and answers each with one line of JSON.

#include "playtest/commands.h"
#include "playtest/driver.h"
#include "runtime/fields.h"
#include "runtime/strings.h"

#include <iostream>
#include <nlohmann/json.hpp>

namespace trail {
namespace {

using Json = nlohmann::ordered_json;

/// The words of one command.
class Line {
public:
    // Only a view of the text is kept, so the text must outlive the Line.
    explicit Line(std::string_view text) : rest_(trim(text)) {}

    bool ended() const { return rest_.empty(); }
    // Takes all that is left, blanks within it included, and may return an empty string where
    // word() would throw.
    std::string rest() { return std::string(std::exchange(rest_, "")); }
    // Takes one word off the front. The rest is trimmed again, so several blanks between words
    // count as one: "press 10  20" gives "press", "10" and "20".
    std::string word() {
        if (ended())
            throw std::invalid_argument("a word is missing");
        const std::string_view first = rest_.substr(0, rest_.find_first_of(" \t"));
        rest_ = trim(rest_.substr(first.size()));
        return std::string(first);
    }
    double number() { return checked(parse_number(word())); }
    int whole() { return checked(parse_whole(word())); }
    // The braces matter: they make the two calls run from left to right, so x is read before y.
    Vec2 point() { return {number(), number()}; }

private:
    template <class Number>
    static Number checked(std::optional<Number> number) {
        if (!number)
            throw std::invalid_argument("a number is expected");
        return *number;
    }

    std::string_view rest_;
};

// The four names are looked up first; any other key is named by its single character. A letter
// that takes several bytes in UTF-8 is refused, since the size is counted in bytes.
Key key_named(const std::string& name) {
    static const std::map<std::string, Key> named{
        {"back", Key::back}, {"space", Key::space}, {"left", Key::left}, {"right", Key::right}};
    if (named.contains(name))
        return named.at(name);
    if (name.size() != 1)
        throw std::invalid_argument("no key is called " + name);
    return key_of(name[0]);
}

// Follows pointers to the value they lead to, so they must not be null. A double without a
// fraction is written as a whole number: 3.0 becomes 3, while 2.5 stays as it is.
template <class T>
Json to_json(const T& value) {
    if constexpr (std::is_pointer_v<T>)
        return to_json(*value);
    else if constexpr (std::is_same_v<T, double>)
        return value == to_whole(value) ? Json(to_whole(value)) : Json(value);
    else
        return value;
}

// The content is a variant of variants: the outer visit finds which kind of content the field has,
// the inner one the type of the value in it.
Json read(const Fields::Field& field) {
    return std::visit(
        [](const auto& content) { return std::visit([](const auto& value) { return to_json(value); }, content); },
        field.content);
}

// The limits of a thousand million either way keep the cast to int within its range: 5e12 sets
// 1000000000. A fraction is cut off for an int, so 2.7 sets 2. Other types take only what the JSON
// library converts to them, and throw otherwise.
template <class T>
void assign(T* target, const Json& value) {
    // Flags and numbers may stand for each other.
    if constexpr (std::is_arithmetic_v<T>)
        *target = static_cast<T>(value.is_boolean() ? value.get<bool>() : std::clamp(value.get<double>(), -1e9, 1e9));
    else
        *target = value.get<T>();
}

/// A shorter array sets only the first entries.
template <class T>
void assign(std::span<T> table, const Json& values) {
    // Checked before the first entry is set, so an array that is too long changes nothing. A value
    // of the wrong type further on throws after the entries before it were set.
    if (!values.is_array() || values.size() > table.size())
        throw std::invalid_argument("an array of up to " + std::to_string(table.size()) + " values is needed");
    for (std::size_t i = 0; i < values.size(); ++i)
        assign(&table[i], values[i]);
}

// Only a Place leads to storage that can be changed; a field with any other content is read-only.
// The target is copied, but it still points into the owner.
void write(const Fields::Field& field, const Json& value) {
    const auto* place = std::get_if<Fields::Place>(&field.content);
    if (!place)
        throw std::invalid_argument(field.name + " can only be read");
    std::visit([&](auto target) { assign(target, value); }, *place);
}

// Returns a copy of the field's description, because the list ends with this call. A Place in it
// still points into the owner, which must therefore live until the field has been read or written.
template <class Owner>
Fields::Field field_of(Owner& owner, const std::string& name) {
    Fields fields;
    owner.expose(fields);
    // A type that names a field again means its own.
    const auto found = std::find_if(fields.list().rbegin(), fields.list().rend(),
                                    [&](const Fields::Field& field) { return field.name == name; });
    if (found == fields.list().rend())
        throw std::invalid_argument("nothing is called " + name);
    return *found;
}

// One driver serves the whole run, so each command finds the game as the commands before it left
// it.
class Console {
public:
    explicit Console(const Driver_options& options) : driver_(options) {}

    // The commands "list", "get" and "faults" only look, and return what they found. Any other
    // goes to act(), after which storage is flushed and the status is the answer. When act()
    // throws, neither happens, and drive() reports the error instead.
    Json answer(Line line) {
        const std::string command = line.word();
        if (command == "list")
            return list(line.word());
        if (command == "get")
            return {{"value", read(field_of(driver_.global(), line.word()))}};
        if (command == "faults")
            return driver_.world().faults.list();
        act(command, line);
        driver_.game().storage.flush();
        return status();
    }

private:
    void act(const std::string& command, Line& line) {
        if (command == "step")
            step(line.whole());
        else if (command == "press")
            driver_.press(line.point());
        else if (command == "move")
            driver_.move(line.point());
        else if (command == "release")
            driver_.release(line.point());
        else if (command == "tap")
            driver_.tap(line.point());
        else if (command == "key")
            key(line);
        else if (command == "answer")
            answer_dialog(line.rest());
        else if (command == "pause")
            driver_.pause();
        else if (command == "start")
            start(line);
        else if (command == "skip")
            driver_.skip_to_play();
        else if (command == "set")
            set(line);
        else if (command == "shot")
            driver_.shot(line.rest());
        else
            throw std::invalid_argument("there is no command " + command);
    }

    void step(int frames) {
        if (frames < 0)
            throw std::invalid_argument("time does not run backward");
        driver_.step(frames);
    }

    void key(Line& line) {
        const std::string motion = line.word();
        // Must come before the choice below, which would take any word but "down" for "up".
        if (motion != "down" && motion != "up")
            throw std::invalid_argument("a key goes down or up");
        (driver_.*(motion == "down" ? &Driver::key_down : &Driver::key_up))(key_named(line.word()));
    }

    // Only "no" and "cancel" decline. Anything else confirms and is passed on as the text typed,
    // even nothing at all: "answer" alone confirms with an empty text.
    void answer_dialog(const std::string& text) {
        const bool confirmed = text != "no" && text != "cancel";
        if (!driver_.machine().answer(confirmed, confirmed ? text : ""))
            throw std::invalid_argument("no system dialog is open");
    }

    // The hero may be left out: "start 10" plays with jack, "start 10 2" with type 2. The type is
    // checked before the driver is touched, so a wrong one leaves the running game alone.
    void start(Line& line) {
        const std::string level = line.word();
        const int hero = line.ended() ? hero_type::jack : line.whole();
        if (hero < 0 || hero >= hero_type::count)
            throw std::invalid_argument("the hero types are 0 to 3");
        driver_.start(level, hero);
    }

    void set(Line& line) {
        const std::string subject = line.word();
        // A whole number as first word means an entity by its id, followed by the field's name;
        // any other word is itself the name of a global field. What remains is parsed as JSON, so
        // strings need their quotes.
        const auto id = parse_whole(subject);
        const Fields::Field field = id ? field_of(entity(*id), line.word()) : field_of(driver_.global(), subject);
        write(field, Json::parse(line.rest()));
    }

    // Looks through inactive entities too, so that a field can be set on one that list() shows as
    // not active.
    Entity& entity(int id) {
        for (Entity* candidate : driver_.world().including_inactive<Entity>())
            if (candidate->id() == id)
                return *candidate;
        throw std::invalid_argument("no entity has the id " + std::to_string(id));
    }

    Json list(const std::string& type) {
        Json entities = Json::array();
        for (Entity* found : driver_.world().including_inactive<Entity>()) {
            if (!is_of_type(*found, type))
                continue;
            // The reference holds only until the next entry is added to the array, so it must not
            // be kept beyond this round of the loop.
            Json& described = entities.emplace_back(
                Json{{"class", type_name(*found)}, {"id", found->id()}, {"active", found->active()}});
            Fields fields;
            found->expose(fields);
            // A name that comes twice is overwritten by the later field, which agrees with
            // field_of(), where the last one wins too. A field named like one of the three entries
            // above replaces it as well.
            for (const Fields::Field& field : fields.list())
                described[field.name] = read(field);
        }
        return entities;
    }

    // The messages are moved out as they are reported, so each appears in one status only.
    // Commands that merely look do not call this, and leave them for the next command that acts.
    Json status() {
        World& world = driver_.world();
        return {{"frame", world.frame()},
                {"room", world.plan(world.room()).name},
                {"room_width", to_json(world.bounds().width)},
                {"view_x", to_json(world.view.x)},
                {"messages", std::exchange(driver_.machine().dialogs.messages, {})}};
    }

    Driver driver_;
};

} // namespace

int commands::drive(Arguments& arguments) {
    const Driver_options options{.data_folder = arguments.option("--data").value_or(""),
                                 .seed = static_cast<std::uint64_t>(arguments.number("--seed", 1)),
                                 .language = arguments.option("--language").value_or("en"),
                                 .render = arguments.flag("--render")};
    arguments.finish();
    Console console(options);
    // Runs until the input ends. Every line gets exactly one answer, an empty one too, which
    // yields the error of a missing word; so a caller can pair lines with answers. An error does
    // not end the run or change the exit status.
    for (std::string line; std::getline(std::cin, line);) {
        Json answer;
        try {
            answer = console.answer(Line(line));
        } catch (const std::exception& error) {
            answer = {{"error", error.what()}};
        }
        // Without indentation the dump stays on one line. Bytes that are not UTF-8 are replaced,
        // since dump() would otherwise throw here, outside the try block. The flush by endl lets a
        // program at the other end of a pipe read the answer before it sends the next command.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return 0;
}

} // namespace trail
