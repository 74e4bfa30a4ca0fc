/*
 * Loads the texts of one language from TOML files into a map and looks them up by key. A folder
 * without such files, or a file that does not parse, raises Fatal_error, while a single bad entry
 * or a missing key is only reported.
 */
#include "director/state/texts.h"

#include "runtime/faults.h"
#include "runtime/files.h"

#include <toml++/toml.h>

#include <filesystem>
#include <set>

namespace trail {
namespace {

std::set<std::string> text_files_in(const std::string& folder) {
    std::set<std::string> files;
    std::error_code error;
    // With the error_code, a folder that cannot be opened gives no entries instead of an
    // exception, and so ends in the Fatal_error below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".toml")
            files.insert(entry.path().string());
    if (files.empty())
        throw Fatal_error("The game's texts are missing from " + folder);
    return files;
}

toml::table read_texts(const std::string& file) {
    try {
        return toml::parse_file(file);
    } catch (const toml::parse_error& error) {
        throw Fatal_error(file + ":" + std::to_string(error.source().begin.line) + ": " +
                          std::string(error.description()));
    }
}

} // namespace

void Texts::fill(std::string_view language) {
    // This invalidates the references that operator[] has given out.
    text_map_.clear();
    // The files come sorted by path and emplace keeps an existing entry, so the first file wins
    // when two hold the same key.
    for (const std::string& file : text_files_in(folder_ + (language == "ru" ? "/ru" : "/en"))) {
        for (const auto& [key, value] : read_texts(file)) {
            const std::string name(key.str());
            if (const auto* text = value.as_string())
                text_map_.emplace(name, text->get());
            else
                faults_.report("the text \"" + name + "\" is no string");
        }
    }
}

const std::string& Texts::operator[](std::string_view key) const {
    if (const auto found = text_map_.find(key); found != text_map_.end())
        return found->second;
    faults_.report("missing text \"" + std::string(key) + "\"");
    static const std::string none;
    return none;
}

} // namespace trail
