/*
 * Checks that a player's progress outlasts kills and failed writes, and that config.ini is taken
 * key by key. The storage tests record one number in both the save and the settings, then
 * interrupt or refuse changes on the disk. A new Storage opens the folder as the next start would,
 * and the number it finds must be the same in both files. The kills are real: the work runs in a
 * forked child that gets SIGKILL. The config tests write a file, read it, and compare the values
 * taken and, for links and unreadable files, the words on the error stream.
 */
#include "director/state/config.h"
#include "director/state/save_mark.h"
#include "director/state/storage.h"
#include "runtime/random.h"
#include "runtime/strings.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace trail {
namespace {

// Given to every Storage here, because a save has to be checked with the same count it was marked
// with.
constexpr int fillers = 3;

/// The disk, with a hook before every change. The change fails when the hook says no.
class Hooked_files : public Disk_files {
public:
    using Disk_files::Disk_files;

    std::function<bool()> hook = [] { return true; };
    /// Told what is about to happen, as "rename a.dat.new", before the hook is asked.
    std::function<void(const std::string&)> before = [](const std::string&) {};

    // A refused change returns false and leaves the disk as it was, like a write that failed.
    bool write(const std::string& name, std::string_view text) override {
        before("write " + name);
        return hook() && Disk_files::write(name, text);
    }
    bool rename(const std::string& from, const std::string& to) override {
        before("rename " + from);
        return hook() && Disk_files::rename(from, to);
    }
    bool remove(const std::string& name) override {
        before("remove " + name);
        return hook() && Disk_files::remove(name);
    }
};

/// A value in the save, and the same in the settings, as when a reward is paid and leaves its queue.
void record(Storage& storage, int number) {
    // The two writes belong to one commit. A start that finds different numbers in the two files
    // has met a commit half done.
    storage.save("anna").write("General", "ruby", number);
    storage.settings().write("Settings", "paid", number);
}

void begin_profile(const Scratch_folder& folder) {
    Disk_files files(folder.path());
    // There is no call of flush(): the storage writes when it is destroyed at the end of the
    // function. It is declared after the files it uses, so it goes before them.
    Storage storage(files, fillers);
    storage.set_last_profile("anna");
    record(storage, 1);
}

/// What a new start finds: the recorded number, 0 without a save, or -1 when the save is refused.
int continued(const Scratch_folder& folder) {
    Disk_files files(folder.path());
    Storage storage(files, fillers);
    const std::string name = storage.last_profile();
    if (!storage.has_save(name))
        return 0;
    if (!storage.open_checked_save(name))
        return -1;
    const int number = storage.save(name).whole("General", "ruby");
    EXPECT_EQ(storage.settings().whole("Settings", "paid"), number);
    return number;
}

pid_t start_process(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        // _exit skips the exit handlers and the buffered output that the child has copied from the
        // test program.
        _exit(0);
    }
    return child;
}

// Also reaps the child. One that ran to its end gives false, which is how the round without a kill
// is noticed.
bool was_killed(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// What is found after a kill before the first change on the disk, before the second, and so on to no kill at all.
std::vector<int> outcomes_of_kills(const std::function<void(Storage&)>& change) {
    std::vector<int> outcomes;
    for (bool killed = true; killed;) {
        const Scratch_folder folder;
        begin_profile(folder);
        // An old save under another name, with no mark. A start that took it up would give -1,
        // which the expected outcomes do not contain.
        folder.write("louis.dat", "[General]\nruby=99\n");
        killed = was_killed(start_process([&] {
            Hooked_files files(folder.path());
            // Lets as many changes pass as there are outcomes so far: none in the first round, one
            // in the second. The next change then kills the child. Once the work needs no more
            // changes than are let through, the child ends by itself and the loop stops.
            files.hook = [steps = outcomes.size()]() mutable { return steps-- > 0 || raise(SIGKILL); };
            Storage storage(files, fillers);
            change(storage);
        }));
        outcomes.push_back(continued(folder));
    }
    return outcomes;
}

TEST(Storage, a_kill_at_any_step_of_a_commit_leaves_the_state_before_or_after) {
    // Four outcomes mean three changes on the disk. A kill before the first or the second leaves
    // 1. With two changes done a new start already finds 2, though the third is missing.
    EXPECT_EQ(outcomes_of_kills([](Storage& storage) { record(storage, 2); }), (std::vector{1, 1, 2, 2}));
}

TEST(Storage, a_kill_while_a_new_profile_replaces_an_old_save_breaks_nothing) {
    const auto outcomes = outcomes_of_kills([](Storage& storage) {
        storage.set_last_profile("louis");
        storage.delete_save("louis");
    });
    // The old profile and its 1 count until the last change is done. From then on louis is the
    // last profile and has no save, which reads as 0.
    EXPECT_EQ(outcomes, (std::vector{1, 1, 1, 0}));
}

TEST(Storage, a_kill_while_a_profile_begins_again_under_its_own_name_leaves_the_old_or_the_new) {
    const auto outcomes = outcomes_of_kills([](Storage& storage) {
        storage.delete_save("anna");
        record(storage, 2);
    });
    EXPECT_EQ(outcomes.front(), 1);
    EXPECT_EQ(outcomes.back(), 2);
    // Rules out 0 and -1 on the way: the deletion must not show on the disk as a state of its own.
    EXPECT_THAT(outcomes, testing::Each(testing::AnyOf(1, 2)));
}

TEST(Storage, kills_at_random_instants_never_lose_the_profile) {
    const Scratch_folder folder;
    begin_profile(folder);
    Random random(5);
    int reached = 1;
    // Runs at least 40 rounds, and up to 1000 as long as no child has got a new number onto the
    // disk, as may happen on a slow machine.
    for (int round = 0; round < 40 || (reached == 1 && round < 1000); ++round) {
        const pid_t child = start_process([&] {
            Disk_files files(folder.path());
            Storage storage(files, fillers);
            // Counts up without end, so the child is still at work when the kill comes, whatever
            // the delay.
            for (int number = reached + 1;; ++number) {
                record(storage, number);
                storage.flush();
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(random.whole(200, 15000)));
        kill(child, SIGKILL);
        ASSERT_TRUE(was_killed(child));
        const int found = continued(folder);
        // A number once found must be found again or be passed. A smaller one means that a
        // finished state was lost.
        ASSERT_GE(found, reached);
        reached = found;
    }
    EXPECT_GT(reached, 1);
}

TEST(Storage, a_failed_write_keeps_a_good_save_and_is_made_up_for_by_the_next) {
    for (const int good_steps : {0, 1, 2}) {
        SCOPED_TRACE(good_steps);
        const Scratch_folder folder;
        begin_profile(folder);
        Hooked_files files(folder.path());
        // Passes the first good_steps changes and refuses all later ones, since the count goes on
        // falling below zero.
        files.hook = [steps = good_steps]() mutable { return steps-- > 0; };
        Storage storage(files, fillers);
        record(storage, 2);
        EXPECT_FALSE(storage.flush());
        EXPECT_TRUE(storage.has_failed());

        const Scratch_folder copy;
        // Looks at a copy, because continued() opens a storage of its own while the first one is
        // still using the folder.
        std::filesystem::copy(folder.path(), copy.path());
        EXPECT_EQ(continued(copy), good_steps < 2 ? 1 : 2);

        files.hook = [] { return true; };
        // A change that has nothing to do with the save is enough: the commit it causes must also
        // carry the number that failed before.
        storage.settings().write("Settings", "vibro", 1);
        EXPECT_TRUE(storage.flush());
        EXPECT_EQ(continued(folder), 2);
    }
}

TEST(Storage, a_save_that_keeps_failing_holds_back_no_other_profile) {
    // Each case refuses one step for the files of "louis", for good, after which "anna" begins.
    const std::pair<const char*, bool> cases[]{
        // the step, and whether "louis" begins again or has a save written
        {"remove louis.dat", true},
        {"write louis.dat.new", false},
        {"rename louis.dat.new", false},
    };
    for (const auto& [refused, begins_again] : cases) {
        SCOPED_TRACE(refused);
        const Scratch_folder folder;
        folder.write("louis.dat", "[General]\nruby=99\n");
        {
            Hooked_files files(folder.path());
            std::string step;
            files.before = [&](const std::string& what) { step = what; };
            // Refuses the step each time it is tried, so a retry for louis cannot succeed either.
            files.hook = [&] { return step != refused; };
            Storage storage(files, fillers);
            storage.set_last_profile("louis");
            if (begins_again)
                storage.delete_save("louis");
            else
                storage.save("louis").write("General", "ruby", 5);
            EXPECT_FALSE(storage.flush());

            storage.set_last_profile("anna");
            storage.delete_save("anna");
            record(storage, 3);
            // Must succeed although the step for louis is still refused: work left over from a
            // former profile may not hold up the current one.
            EXPECT_TRUE(storage.flush());
        }
        EXPECT_EQ(continued(folder), 3);
    }
}

TEST(Storage, only_the_last_profile_is_written) {
    const Scratch_folder folder;
    begin_profile(folder);
    {
        Disk_files files(folder.path());
        Storage storage(files, fillers);
        // Neither name is the last profile, so what is recorded under it must not reach the disk.
        for (const char* name : {"", "louis"})
            storage.save(name).write("General", "ruby", 7);
    }
    EXPECT_EQ(continued(folder), 1);
    EXPECT_EQ(folder.read(".dat") + folder.read("louis.dat"), "");
}

TEST(Storage, a_write_costs_the_frame_well_under_a_millisecond_however_slow_the_disk) {
    using Clock = std::chrono::steady_clock;
    const Scratch_folder folder;
    Hooked_files files(folder.path());
    // Each change takes at least 20 ms, forty times the limit checked below, so a frame that
    // waited for the disk would fail the test.
    files.hook = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return true;
    };
    Storage storage(files, fillers);
    storage.set_last_profile("anna");
    for (int key = 0; key < 500; ++key)
        storage.save("anna").write("Levels", "points level " + std::to_string(key), key);

    std::vector<double> microseconds;
    for (int frame = 1; frame <= 201; ++frame) {
        const auto start = Clock::now();
        record(storage, frame);
        storage.commit();
        microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    // Index 100 of the 201 sorted times is the median, so a few slow frames on a busy machine do
    // no harm.
    std::ranges::sort(microseconds);
    RecordProperty("median_microseconds", static_cast<int>(microseconds[100]));
    EXPECT_LT(microseconds[100], 500);
    ASSERT_TRUE(storage.flush());
    EXPECT_EQ(continued(folder), 201);
}

TEST(Save_mark, hides_the_text_in_filler_counted_in_characters) {
    Random random(1);
    for (const std::string& text : {std::string(), std::string("7"), md5("save")}) {
        const std::string mark = encrypt_me(text, 4, random);
        // A text of n characters gets n + 1 groups of four fillers: "7" makes 4 * 2 + 1 = 9
        // characters, and the 32 of an md5 make 164. The mark is decoded first because its length
        // in bytes can be greater.
        EXPECT_EQ(decode_utf8(mark).size(), 4 * (text.size() + 1) + text.size());
        EXPECT_EQ(decrypt_me(mark, 4), text);
    }
}

TEST(Config, takes_what_is_sound_and_keeps_the_rest) {
    const Scratch_folder folder;
    folder.write("config.ini", "site_url=example.org\nstore=sandbox\nfiller_count=1\ndeveloper_profile=\n");
    const Config config = read_config(Disk_files(folder.path()));
    EXPECT_EQ(config.site_url, "example.org");
    EXPECT_TRUE(config.sandbox_store);
    // The 1 in the file is not accepted, and the empty profile name is not either, while the sound
    // keys beside them are taken.
    EXPECT_EQ(config.filler_count, Config{}.filler_count);
    EXPECT_EQ(config.developer_profile, "quor");
}

TEST(Config, a_marker_is_a_hundred_letters_and_digits_unlike_the_other) {
    const Config built_in;
    // Just as long as a marker must be. The rows below spoil it with one character too many, with
    // a space or a dash, or by giving it to both keys, in which case neither takes it.
    const std::string own(100, 'Q');
    // "0" is what a save holds for no discount: taking it as a marker would give every profile the discount.
    const std::tuple<std::string, std::string, std::string> cases[]{
        {"pirate_code=" + own + "\nvakuas_code=" + own + "9\n", own, built_in.vakuas_code},
        {"pirate_code=0\nvakuas_code=" + own.substr(1) + " \n", built_in.pirate_code, built_in.vakuas_code},
        {"pirate_code=" + own + "\nvakuas_code=" + own + "\n", built_in.pirate_code, built_in.vakuas_code},
        {"pirate_code=" + own.substr(1) + "-\n", built_in.pirate_code, built_in.vakuas_code},
    };
    for (const auto& [file, pirate, vakuas] : cases) {
        const Scratch_folder folder;
        // The letter spoils developer_digits in every row, which must not affect the markers read
        // from the same file.
        folder.write("config.ini", file + "developer_digits=12a\n");
        const Config config = read_config(Disk_files(folder.path()));
        EXPECT_EQ(config.pirate_code, pirate) << file;
        EXPECT_EQ(config.vakuas_code, vakuas) << file;
        EXPECT_EQ(config.developer_digits, built_in.developer_digits);
    }
}

TEST(Config, a_refused_link_is_said_with_its_key_and_why) {
    // Each row sets one key and gives what both links hold afterwards. The literals with 2J are
    // split because a hex escape would take the 2 as one more digit. The quoted row has a
    // backslash and an n in the file, which the reader turns into the byte 0x0A.
    const struct {
        std::string line;
        std::string site, maker; ///< as taken
        std::string told;        ///< on the error stream
    } cases[] = {
        {"site_url=games.example.org", "games.example.org", "", ""},
        {"maker_url=https://example.org/games?from=menu", "", "https://example.org/games?from=menu", ""},
        {"maker_url=file:///etc/passwd", "", "", "maker_url is refused: it is not an http or https address"},
        {"site_url=file:///etc/passwd", "", "", "site_url is refused: it is not an http or https address"},
        {"maker_url=https://example.org/a b", "", "", "maker_url is refused: it holds a space"},
        {"site_url=games.example.org/a b", "", "", "site_url is refused: it holds a space"},
        {"maker_url=\"https://example.org/\\nx\"", "", "", "maker_url is refused: it holds the control byte 0x0A"},
        {"maker_url=https://example.org/\tx", "", "", "maker_url is refused: it holds the control byte 0x09"},
        {"site_url=https://example.org/\x01", "", "", "site_url is refused: it holds the control byte 0x01"},
        {"maker_url=https://example.org/\x7f", "", "", "maker_url is refused: it holds the control byte 0x7F"},
        {"maker_url=https://example.org/\xc2\x9b"
         "2J",
         "", "", "maker_url is refused: it holds the control character U+009B"},
        {"site_url=example.org/\xc2\x85", "", "", "site_url is refused: it holds the control character U+0085"},
        {"maker_url=https://example.org/\x9b"
         "2J",
         "", "", "maker_url is refused: it holds the byte 0x9B, which is not UTF-8"},
        {"maker_url=https://example.org/\xe0\x80\xa0", "", "",
         "maker_url is refused: it holds the byte 0xE0, which is not UTF-8"},
        {"maker_url=https://example.org/ёж", "", "https://example.org/ёж", ""},
        // A scheme is not case-sensitive; the rest of an address may be.
        {"maker_url=HTTPS://example.org/Games", "", "https://example.org/Games", ""},
        {"site_url=Http://Games.example.org", "http://Games.example.org", "", ""},
        {"maker_url=Ftp://example.org/", "", "", "maker_url is refused: it is not an http or https address"},
    };
    for (const auto& [line, site, maker, told] : cases) {
        SCOPED_TRACE(line);
        const Scratch_folder folder;
        folder.write("config.ini", line + "\n");
        // Captures the error stream around the reading alone. It is compared in full, so a second
        // message would fail the test too.
        testing::internal::CaptureStderr();
        const Config config = read_config(Disk_files(folder.path()));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(config.site_url, site);
        EXPECT_EQ(config.maker_url, maker);
        EXPECT_EQ(said, told.empty() ? "" : "ruby-trail: config.ini: " + told + "\n");
    }
}

TEST(Config, a_link_names_a_host_and_a_port_that_is_a_number) {
    // A site_url may come without a scheme, so its colons have to be told apart: 8080 after one is
    // a port, "http" is refused as a port, and a colon after a slash belongs to the path.
    const struct {
        std::string line;
        std::string kept; ///< of the key that the line sets
        std::string told; ///< on the error stream
    } cases[] = {
        {"site_url=HTTP://", "", "site_url is refused: it names no host"},
        {"maker_url=HTTP://", "", "maker_url is refused: it names no host"},
        {"site_url=https:///help", "", "site_url is refused: it names no host"},
        {"maker_url=https://:8080/", "", "maker_url is refused: it names no host"},
        {"site_url=http://[]/", "", "site_url is refused: it names no host"},
        {"maker_url=https://someone@/", "", "maker_url is refused: it names no host"},
        // A scheme with a slash too few, which the service's address would take for a host and a port.
        {"site_url=https:/games.example.org", "", "site_url is refused: it is not an http or https address"},
        {"maker_url=https:/example.org", "", "maker_url is refused: it is not an http or https address"},
        {"site_url=games.example.org:http", "", "site_url is refused: its port is not a number"},
        {"maker_url=https://example.org:/", "", "maker_url is refused: its port is not a number"},
        {"site_url=games.example.org:8080", "games.example.org:8080", ""},
        {"site_url=http://[::1]:8080", "http://[::1]:8080", ""},
        {"site_url=games.example.org/v2:/x", "games.example.org/v2:/x", ""},
        {"maker_url=https://example.org?from=menu", "https://example.org?from=menu", ""},
        {"maker_url=https://someone@example.org:443/", "https://someone@example.org:443/", ""},
    };
    for (const auto& [line, kept, told] : cases) {
        SCOPED_TRACE(line);
        const Scratch_folder folder;
        folder.write("config.ini", line + "\n");
        testing::internal::CaptureStderr();
        const Config config = read_config(Disk_files(folder.path()));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), told.empty() ? "" : "ruby-trail: config.ini: " + told + "\n");
        EXPECT_EQ(line.starts_with("site_url") ? config.site_url : config.maker_url, kept);
    }
    // Only a colon before the first slash makes a scheme.
    EXPECT_EQ(site_address("games.example.org/v2:/x"), "http://games.example.org/v2:/x");
}

TEST(Config, a_file_that_cannot_be_read_is_said_and_every_key_keeps_its_built_in_value) {
    // The # signs after this line are a comment that fills the file to an exact size. At 4194304
    // bytes the line counts; at 4194305 the whole file is refused, this line included.
    const std::string developer = "developer_profile=anna\n";
    const std::string refused = "ruby-trail: config.ini: the whole file is refused: it ";
    const std::string kept = "; every key keeps its built-in value\n";
    const struct {
        std::string name;
        std::string contents; ///< of the file, or of a file in a folder named config.ini
        bool folder;
        std::string developer_profile;
        std::string told;
    } cases[] = {
        {"as large as may be", developer + std::string(largest_read - developer.size(), '#'), false, "anna", ""},
        {"one byte larger", developer + std::string(largest_read + 1 - developer.size(), '#'), false, "quor",
         refused + "has 4194305 bytes, and config.ini may have at most 4194304" + kept},
        {"a folder", developer, true, "quor", refused + "cannot be read" + kept},
    };
    for (const auto& [name, contents, folder, developer_profile, told] : cases) {
        SCOPED_TRACE(name);
        const Scratch_folder data;
        // Writing to a path below config.ini makes a folder of that name, which is there but
        // cannot be read as a file.
        data.write(folder ? "config.ini/config.ini" : "config.ini", contents);
        testing::internal::CaptureStderr();
        const Config config = read_config(Disk_files(data.path()));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), told);
        EXPECT_EQ(config.developer_profile, developer_profile);
    }
}

} // namespace
} // namespace trail
