/*
 * Reads, writes and renames files, and finds the folder of the game's content. Disk_files turns a
 * name into a path under its own folder, while the free functions work on full paths. Replacing a
 * file goes through a draft, which is filled and synced and then renamed over its target; an
 * append goes to the file itself. Failures come back as return values, except that the Disk_files
 * constructor and find_content_folder() throw a Fatal_error.
 */
#include "runtime/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace trail {
namespace {

namespace fs = std::filesystem;

/// A file is written under this name first and then put in its place.
constexpr std::string_view draft_ending = ".part";

bool write_through(const std::string& path, std::string_view contents, int mode) {
    // A folder that cannot be made shows up as a failing open() below.
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0644);
    if (file < 0)
        return false;
    // A draft must have its data on the disk before the caller renames it, or a crash could leave
    // the new name without its contents. An append skips this sync.
    const bool complete = write_all(file, contents) == 0 && (mode == O_APPEND || ::fdatasync(file) == 0);
    // close() stands first so that it also runs after a failed write.
    return ::close(file) == 0 && complete;
}

std::optional<std::uintmax_t> size_on_disk(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

} // namespace

int write_all(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR)
            return errno;
        // An interrupted write took nothing and is tried again whole. Of 10 bytes with 6 written,
        // the next pass sends 4.
        contents.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
    return 0;
}

std::optional<std::string> read_file(const std::string& path, std::size_t size_limit) {
    const std::optional<std::uintmax_t> size = size_on_disk(path);
    if (!size || *size > size_limit)
        return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file)
        return std::nullopt;
    std::string contents(*size, '\0');
    // A file that shrank since its size was taken gives a shorter string. An empty file gives an
    // empty string, not nothing.
    contents.resize(std::fread(contents.data(), 1, contents.size(), file));
    const bool failed = std::ferror(file);
    std::fclose(file);
    return failed ? std::nullopt : std::optional(std::move(contents));
}

std::optional<std::string> fault_in_size(const std::string& path, std::size_t most, std::string_view kind) {
    const std::optional<std::uintmax_t> size = size_on_disk(path);
    return size ? fault_in_size(*size, most, kind) : std::nullopt;
}

std::optional<std::string> fault_in_size(std::uintmax_t size, std::size_t most, std::string_view kind) {
    if (size <= most)
        return std::nullopt;
    return "has " + std::to_string(size) + " bytes, and " + std::string(kind) + " may have at most " +
           std::to_string(most);
}

Disk_files::Disk_files(std::string folder) : folder_(std::move(folder)) {
    std::error_code error;
    fs::create_directories(folder_, error);
    // Only making a file tells: permissions say nothing of a read-only disk, or to root.
    std::string probe = path("probe-XXXXXX");
    // mkstemp() fills in the X's within `probe` itself, so unlink() below finds the same file.
    const int file = error ? -1 : ::mkstemp(probe.data());
    if (file < 0)
        throw Fatal_error("cannot write to the data folder " + folder_ + ": " +
                          (error ? error.message() : std::strerror(errno)));
    ::close(file);
    ::unlink(probe.c_str());
}

bool Disk_files::exists(const std::string& name) const {
    std::error_code ignored;
    return fs::exists(path(name), ignored);
}

std::optional<std::string> Disk_files::read(const std::string& name) const {
    return read_file(path(name));
}

std::optional<std::uintmax_t> Disk_files::size(const std::string& name) const {
    return size_on_disk(path(name));
}

bool Disk_files::write(const std::string& name, std::string_view contents) {
    // The draft lies beside its target, so rename() stays in one folder and swaps it in a single
    // step.
    const std::string draft = path(name) + std::string(draft_ending);
    if (write_through(draft, contents, O_TRUNC) && ::rename(draft.c_str(), path(name).c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

bool Disk_files::append(const std::string& name, std::string_view contents) {
    // A failure midway can leave part of the contents at the file's end.
    return write_through(path(name), contents, O_APPEND);
}

bool Disk_files::rename(const std::string& from, const std::string& to) {
    return ::rename(path(from).c_str(), path(to).c_str()) == 0;
}

bool Disk_files::remove(const std::string& name) {
    return ::unlink(path(name).c_str()) == 0 || errno == ENOENT;
}

std::size_t Disk_files::longest_name() const {
    // What the file system of the folder allows, and the most that common ones do when it cannot say.
    constexpr long usual_longest = 255;
    // The result is -1 both on failure and where there is no limit, hence the test for a positive
    // number.
    const long longest = ::pathconf(folder_.c_str(), _PC_NAME_MAX);
    // Leaves room for the ending that write() adds to the draft: 255 - 5 = 250.
    return static_cast<std::size_t>(longest > 0 ? longest : usual_longest) - draft_ending.size();
}

std::string find_content_folder() {
    std::error_code ignored;
    const fs::path beside = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // For a program in /opt/game/bin this tries /opt/game/bin/share/ruby-trail, then
    // /opt/game/share/ruby-trail.
    for (const fs::path& root : {beside, beside.parent_path()})
        if (fs::is_directory(root / "share/ruby-trail", ignored))
            return root / "share/ruby-trail";
    throw Fatal_error("cannot find the game's files: there is no share/ruby-trail near " + beside.string());
}

} // namespace trail
