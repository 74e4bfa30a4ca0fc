/*
 * Gives a test a folder of its own on disk, made on construction and removed with its contents on
 * destruction.
 */
#pragma once

#include "runtime/files.h"

#include <filesystem>

namespace trail {

/// An empty folder that lasts as long as this object.
class Scratch_folder {
public:
    Scratch_folder() : path_(std::filesystem::temp_directory_path() / "ruby-trail-test-XXXXXX") {
        // mkdtemp puts the real name in place of the X's, inside path_ itself.
        if (!mkdtemp(path_.data()))
            throw Fatal_error("cannot make the folder " + path_);
    }
    // Two copies would remove the same folder.
    Scratch_folder(const Scratch_folder&) = delete;
    ~Scratch_folder() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }
    // A file that cannot be read gives an empty text.
    std::string read(const std::string& name) const { return Disk_files(path_).read(name).value_or(""); }
    /// Returns the file's path.
    std::string write(const std::string& name, std::string_view contents) const {
        if (!Disk_files(path_).write(name, contents))
            throw Fatal_error("cannot write " + name);
        return path_ + "/" + name;
    }

private:
    std::string path_;
};

} // namespace trail
