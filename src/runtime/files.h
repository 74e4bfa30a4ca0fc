#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace trail {

/// A fault that the game cannot go on with. Its text is the one line that the player is told.
class Fatal_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Bytes of the largest file that is read, unless a reader asks for another limit.
inline constexpr std::size_t largest_read = 4 << 20;

/// Writes the whole of the contents to an open file, going on where a write is cut short. 0, or the `errno` of the
/// write that failed.
int write_all(int file, std::string_view contents);

/// Nothing for a file that is missing, unreadable, no regular file or larger than the limit.
std::optional<std::string> read_file(const std::string& path, std::size_t size_limit = largest_read);

/// What is wrong with a file on the disk that is larger than a file of its kind may be, as "has 5 bytes, and a level
/// file may have at most 4"; nothing when it is not, or when its size cannot be told. `kind` is "a level file", say.
std::optional<std::string> fault_in_size(const std::string& path, std::size_t most, std::string_view kind);
/// The same of a size.
std::optional<std::string> fault_in_size(std::uintmax_t size, std::size_t most, std::string_view kind);

/// The folder of the player's own files. Names are relative to it. Different threads may use different files.
class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(const std::string& name) const = 0;
    virtual std::optional<std::string> read(const std::string& name) const = 0;
    /// In bytes; nothing when there is no such file or its size cannot be told.
    virtual std::optional<std::uintmax_t> size(const std::string& name) const = 0;
    /// Replaces the file whole or not at all, also across a crash. Makes a subfolder that the name needs.
    [[nodiscard]] virtual bool write(const std::string& name, std::string_view contents) = 0;
    [[nodiscard]] virtual bool append(const std::string& name, std::string_view contents) = 0;
    /// Puts one file in the place of another in a single step.
    [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;
    /// True also when there was no such file.
    [[nodiscard]] virtual bool remove(const std::string& name) = 0;
    /// The longest name, in bytes, that write() takes for a file of this folder.
    virtual std::size_t longest_name() const = 0;
};

/// Files on the disk.
class Disk_files : public Files {
public:
    /// Makes the folder; throws a Fatal_error when it cannot be written to.
    explicit Disk_files(std::string folder);

    bool exists(const std::string& name) const override;
    std::optional<std::string> read(const std::string& name) const override;
    std::optional<std::uintmax_t> size(const std::string& name) const override;
    bool write(const std::string& name, std::string_view contents) override;
    bool append(const std::string& name, std::string_view contents) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override;
    std::size_t longest_name() const override;

private:
    std::string path(const std::string& name) const { return folder_ + "/" + name; }

    std::string folder_;
};

/// The folder of the pictures, sounds, levels and texts: share/ruby-trail beside the program or one level above it.
std::string find_content_folder();

} // namespace trail
