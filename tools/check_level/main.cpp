#include "diagram.h"
#include "levels/level_checker.h"
#include "levels/level_file.h"
#include "runtime/files.h"
#include "runtime/strings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <unistd.h>

namespace {

using namespace trail;

constexpr const char* usage = R"(Checks level files, and draws a diagram of each where asked.

Usage: check-level LEVEL.toml [DIAGRAM.svg] [LEVEL.toml [DIAGRAM.svg]]...

Every level named is read and checked in turn: what it holds, then each finding with its tag. A name that ends in
.svg, after a level, is where the diagram of that level is written; nothing else is written. It may hold an earlier
diagram, which is replaced, but no other file.

  --help   show this text

Exits 0 when nothing is found, 1 when a level has findings, 2 when a level cannot be read or a diagram cannot be
written.)";

namespace fs = std::filesystem;

/// Why a diagram may not take the name, or nothing when it may: nothing stands there, or an earlier diagram does. Any
/// other file is refused, and so is a link to one: a level named x.svg is easily named after another level by mistake.
std::optional<std::string> fault_in_diagram_name(const std::string& name) {
    std::error_code ignored;
    const fs::file_status status = fs::status(name, ignored);
    // A link to nothing is replaced like a missing name. Where nothing can be told, writing will say why.
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::none)
        return std::nullopt;
    std::string opening(diagram_opening.size(), '\0');
    std::ifstream file(name, std::ios::binary);
    const bool is_diagram = fs::is_regular_file(status) &&
                            file.read(opening.data(), static_cast<std::streamsize>(opening.size())) &&
                            opening == diagram_opening;
    if (is_diagram)
        return std::nullopt;
    return name + " holds something other than a diagram, and is left as it is; name another file for the diagram";
}

/// Puts the diagram in the place of the name in one step: it is written into a new file beside it, which is then
/// renamed over the name. So a link of that name is replaced, never the file that it leads to, and a file of several
/// names keeps the others. On a failure nothing is left of the new file, and why is said.
std::optional<std::string> write_diagram(const std::string& name, std::string_view diagram) {
    constexpr int most_tries = 100; // for names left over by runs that were stopped halfway
    const fs::path folder = fs::path(name).parent_path();
    std::string draft;
    int file = -1;
    for (int tries = 0; file < 0 && tries < most_tries; ++tries) {
        const std::string own = ".diagram-" + std::to_string(::getpid()) + "-" + std::to_string(tries) + ".part";
        draft = folder / own;
        file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file < 0 && errno != EEXIST)
            break;
    }
    if (file < 0)
        return std::strerror(errno);
    int fault = write_all(file, diagram);
    if (::close(file) != 0 && fault == 0)
        fault = errno;
    if (fault == 0 && ::rename(draft.c_str(), name.c_str()) != 0)
        fault = errno;
    if (fault == 0)
        return std::nullopt;
    ::unlink(draft.c_str());
    return std::strerror(fault);
}

/// A level to check, and where its diagram goes, if anywhere.
struct Task {
    std::string level;
    std::optional<std::string> diagram;
};

/// What the command line asks for, in its order. Throws a Fatal_error where it is not plain, before anything is done.
std::vector<Task> read_command_line(const std::vector<std::string>& words) {
    std::vector<Task> tasks;
    std::set<std::string> diagrams;
    for (const std::string& word : words) {
        if (word.starts_with('-'))
            throw Fatal_error("what is \"" + word + "\"? See --help");
        if (std::filesystem::path(word).extension() != ".svg") {
            tasks.push_back({word, std::nullopt});
        } else if (tasks.empty() || tasks.back().diagram) {
            throw Fatal_error("which level is " + word + " the diagram of? Name it after its level; see --help");
        } else if (!diagrams.insert(word).second) {
            throw Fatal_error(word + " is named for two diagrams");
        } else if (const auto fault = fault_in_diagram_name(word)) {
            throw Fatal_error(*fault);
        } else {
            tasks.back().diagram = word;
        }
    }
    if (tasks.empty())
        throw Fatal_error("name a level file; see --help");
    return tasks;
}

void print_counts(const std::string& file, const Level_definition& level) {
    std::map<std::ptrdiff_t, std::string> zones_by_roads;
    std::ptrdiff_t empty_slots = 0;
    int inside = 0;
    for (const Zone_definition& zone : level.zones) {
        const std::ptrdiff_t empty = std::ranges::count(zone.connects, no_road);
        empty_slots += empty;
        if (level.room().contains(zone.position)) {
            ++inside;
            zones_by_roads[zone.connect_num() - empty] += " " + std::to_string(zone.node_id);
        }
    }
    std::cout << printable(file) << ": " << level.zones.size() << " zones (" << inside << " inside), "
              << level.roads().size() << " roads, " << level.line_count << " strokes, " << empty_slots
              << " empty slots, " << level.croc_paths.size() << " crocodile paths\n";
    for (const auto& [roads, zones] : zones_by_roads)
        std::cout << "  with " << roads << " roads:" << zones << '\n';

    std::map<Object_kind, int> objects;
    for (const Placed_object& object : level.objects)
        ++objects[object.kind];
    for (const auto& [kind, count] : objects)
        std::cout << "  " << count << ' ' << label_of(kind);
    std::cout << '\n';
}

/// The exit status that the level alone would give.
int check(const Task& task) {
    try {
        const Level_definition level = read_level(task.level);
        const std::vector<Finding> findings = check_level(level, played_width(task.level));
        print_counts(task.level, level);
        for (const Finding& finding : findings)
            std::cout << printable(task.level) << ": \"" << finding.tag << "\": " << finding.explanation << '\n';
        if (task.diagram) {
            if (const auto fault = write_diagram(*task.diagram, diagram_of(level, findings))) {
                std::cerr << "check-level: cannot write " << printable(*task.diagram) << ": " << *fault << '\n';
                return 2;
            }
        }
        return findings.empty() ? 0 : 1;
    } catch (const Level_error& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (std::ranges::find(words, "--help") != words.end()) {
        std::cout << usage << '\n';
        return 0;
    }
    try {
        int status = 0;
        for (const Task& task : read_command_line(words))
            status = std::max(status, check(task));
        return status;
    } catch (const Fatal_error& error) {
        std::cerr << "check-level: " << printable(error.what()) << '\n';
        return 2;
    }
}
