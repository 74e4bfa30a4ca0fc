/*
 * Lets a developer play a level from a text file. Typed digits on the world map open a file
 * question, whose answer leads to a second one for the room's size; that answer sets the size and
 * enters the level room. load_level then calls parse_level_file, which builds the level and asks
 * for its hint pictures. Answers are matched to their questions by id.
 */
#include "director/controller.h"
#include "director/developer_level.h"
#include "director/profile.h"
#include "levelmap/backdrop.h"
#include "levelmap/level_room.h"
#include "levels/level_bounds.h"
#include "runtime/files.h"
#include "runtime/strings.h"

namespace trail {
namespace {

void report_problems(Game& game, const std::string& file, std::vector<std::string> problems) {
    constexpr std::size_t most_shown = 6;
    if (problems.size() > most_shown) {
        // Counted before resize changes the size: nine problems give six lines and "and 3 more".
        const std::size_t others = problems.size() - most_shown;
        problems.resize(most_shown);
        problems.push_back("and " + std::to_string(others) + " more");
    }
    game.platform.dialogs.show_message("Skipped in " + as_typed(file) + ":\n" + join(problems, "\n"));
}

} // namespace

void Controller::watch_developer_digits() {
    std::string& typed = world().input.typed;
    if (room() == Room::Global_map && is_developer(game()) && contains(typed, game().config.developer_digits)) {
        // Cleared so that the same digits do not open the question again in the next step.
        typed.clear();
        open_level_file();
    }
}

void Controller::open_level_file() {
    if (room() != Room::Global_map)
        game().platform.dialogs.show_message("You can open level on the global map only.");
    else
        level_file_question_ = game().platform.dialogs.ask_file("Text file - level|*.txt");
}

void Controller::on_dialog_answer(const Dialog_answer& answer) {
    // A cancelled question counts as an empty file name, which ends the import at either of the
    // first two questions.
    const std::string file = answer.confirmed ? answer.text : "";
    if (answer.id == level_file_question_) {
        parse_file_ = file;
        if (!file.empty())
            size_file_question_ = game().platform.dialogs.ask_file("Level size (+ _a)|*.txt");
    } else if (answer.id == size_file_question_ && !file.empty()) {
        // A reference into the room's plan, so the new size is in place before go_to.
        Vec2& size = game().plan(Room::Level_room).size;
        size = parse_room_size(read_file(file).value_or(""), size);
        global().level = developer_level;
        game().go_to(Room::Level_room);
    } else if (const auto question = hint_picture_questions_.extract(answer.id)) {
        hint_img_[question.mapped()] = read_file(file).value_or("");
    }
}

void Controller::parse_level_file() {
    using level_bounds::largest_developer_file;
    const auto text = read_file(parse_file_, largest_developer_file);
    // An unreadable file is parsed as empty text, so the room still gets a level and the report
    // names the fault.
    Developer_level level = parse_developer_level(text.value_or(""));
    if (!text) {
        const auto fault = fault_in_size(parse_file_, largest_developer_file, "a developer's level file");
        level.problems.push_back("the whole file, which " + fault.value_or("cannot be read"));
    }

    if (level.backdrop) {
        // The backdrop's level must be in definition while build_backdrop runs, because
        // take_variables then replaces definition as a whole.
        definition = *level.backdrop;
        build_backdrop(game());
    }
    take_variables(level.definition);
    level.place(game());
    finish_map(game(), definition);
    static_cast<Mission&>(*this) = level.mission;
    // The text is a member of the director and not of Mission, so the assignment above does not
    // bring it.
    mission_text = definition.mission_text;
    briefing_.start(level.briefing);

    for (const int slot : level.hint_pictures) {
        const std::string filter = "Изображение подсказки " + std::to_string(slot) + "|*.png";
        hint_picture_questions_[game().platform.dialogs.ask_file(filter)] = slot;
    }
    if (!level.problems.empty())
        report_problems(game(), parse_file_, std::move(level.problems));
}

} // namespace trail
