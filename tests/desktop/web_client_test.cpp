/*
 * Checks how the web client hands a link to xdg-open and what it prints when it cannot. PATH is
 * pointed at a scratch folder whose script stands in for the opener, so the tests start no real
 * browser. A test opens a link, then calls collect until the child process is gone, and only then
 * reads the file the script wrote and the captured error output. Since PATH and the child
 * processes belong to the whole process, these tests must not run side by side in one process.
 */
#include "runtime/desktop/web_client.h"

#include "support/scratch_folder.h"

#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace trail {
namespace {

enum class Opener { none, working, failing };

/// A folder on PATH, alone, that may hold an xdg-open which writes the page it is given into the file "shown", and
/// which then ends well or, as one finding no browser does, with status 3.
class Opener_folder {
public:
    // The old PATH is copied before it is replaced. The script gets along with an empty PATH
    // because its shell is named in full and echo is built into the shell.
    explicit Opener_folder(Opener opener) : old_path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        if (opener != Opener::none) {
            const std::string script = "#!/bin/sh\necho \"$1\" > '" + folder_.path() + "/shown'\n" +
                                       (opener == Opener::failing ? "exit 3\n" : "");
            chmod(folder_.write("xdg-open", script).c_str(), 0755);
        }
        setenv("PATH", folder_.path().c_str(), 1);
    }
    Opener_folder(const Opener_folder&) = delete;
    // The body of a destructor runs before the members go, so PATH is restored while the folder
    // still exists.
    ~Opener_folder() { setenv("PATH", old_path_.c_str(), 1); }

    std::string shown() const { return folder_.read("shown"); }

private:
    Scratch_folder folder_;
    std::string old_path_;
};

/// Whether this process has a child, running or ended, that nobody has waited for.
bool has_children() {
    siginfo_t child{};
    // WNOWAIT leaves an ended child in place, so this check never does the clean-up that is
    // expected of the client. With WNOHANG the call also returns 0 for a child that still runs;
    // only ECHILD means that there is none.
    return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) == 0 || errno != ECHILD;
}

/// What the client gives while the opener that it started runs, for at most 30 seconds.
std::vector<Notice> collect_until_the_opener_ends(Web_client& web) {
    std::vector<Notice> notices;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Nothing in this loop waits for the child, so it ends early only if the client does.
    // Otherwise the deadline ends it, and the callers' check of has_children fails.
    for (; has_children() && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(std::chrono::milliseconds(10)))
        web.collect(notices);
    return notices;
}

TEST(Web_client, ShowsALinkThroughXdgOpenAndLeavesNoProcessBehind) {
    // A scheme is not case-sensitive, and the opener is given it in lower case.
    const std::pair<std::string, std::string> links[]{
        {"https://example.org/help?page=2&language=ru", "https://example.org/help?page=2&language=ru"},
        {"HTTPS://example.org/Help", "https://example.org/Help"},
        {"Http://example.org/", "http://example.org/"},
    };
    for (const auto& [link, shown] : links) {
        SCOPED_TRACE(link);
        const Opener_folder opener(Opener::working);
        Web_client web({.online = true, .may_connect = true});
        ASSERT_TRUE(web.open_link(link));

        testing::internal::CaptureStderr();
        const std::vector<Notice> notices = collect_until_the_opener_ends(web);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(has_children());
        // The line break comes from echo in the script, not from the link.
        EXPECT_EQ(opener.shown(), shown + "\n");
        EXPECT_TRUE(notices.empty());
    }
}

TEST(Web_client, SaysWhichLinkItCouldNotShowAndWhy) {
    struct Case {
        const char* name;
        Opener opener;
        bool may_connect;
        // What open_link returns. It is true even for the opener that fails, because the status is
        // known only after the process has ended.
        bool started;
        std::string said;
        std::string link = "https://example.org/help?page=2";
    };
    const std::string said = "ruby-trail: cannot open the link https://example.org/help?page=2: ";
    // Only the first offending byte is named, though every one is replaced: the link with 0x1B and
    // a carriage return is printed with two replacement characters, but the reason speaks of 0x1B
    // alone. The literals are split before "2J" because a hex escape would otherwise take the 2 as
    // one more digit.
    for (const Case& refused : {
             Case{"offline", Opener::working, false, false, ""},
             Case{"no xdg-open", Opener::none, true, false,
                  said + "xdg-open could not be started (No such file or directory)\n"},
             Case{"an opener that fails", Opener::failing, true, true, said + "xdg-open ended with status 3\n"},
             // Refused before the opener, and said without what would steer the terminal.
             Case{"a link that would steer the terminal", Opener::working, true, false,
                  "ruby-trail: cannot open the link https://example.org/help?page=2\ufffd[2J\ufffd: it holds the "
                  "control byte 0x1B\n",
                  "https://example.org/help?page=2\x1b[2J\r"},
             Case{"a C1 control", Opener::working, true, false,
                  "ruby-trail: cannot open the link https://example.org/\ufffd"
                  "2J: it holds the control character "
                  "U+009B\n",
                  "https://example.org/\xc2\x9b"
                  "2J"},
             Case{"a byte that is no UTF-8, as the web service may send", Opener::working, true, false,
                  "ruby-trail: cannot open the link https://example.org/rate?\ufffd"
                  "2J: it holds the byte 0x9B, "
                  "which is not UTF-8\n",
                  "https://example.org/rate?\x9b"
                  "2J"},
             Case{"a link of two words", Opener::working, true, false,
                  "ruby-trail: cannot open the link https://example.org/a b: it holds a space\n",
                  "https://example.org/a b"},
         }) {
        SCOPED_TRACE(refused.name);
        const Opener_folder opener(refused.opener);
        Web_client web({.online = true, .may_connect = refused.may_connect});
        // Capturing starts before the link is opened, since a refusal is printed without any
        // opener having run.
        testing::internal::CaptureStderr();
        EXPECT_EQ(web.open_link(refused.link), refused.started);
        collect_until_the_opener_ends(web);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), refused.said);
        EXPECT_FALSE(has_children());
    }
}

TEST(Web_client, ShowsItsOnePageWhileItMayNotConnect) {
    const Opener_folder opener(Opener::working);
    Web_client web({.shown_page = "https://example.org/maker"});
    // Another page of the same site is refused: the link has to be the shown page itself.
    EXPECT_FALSE(web.open_link("https://example.org/"));
    ASSERT_TRUE(web.open_link("https://example.org/maker"));

    // The script writes its file in its own time, so the file is read only after the opener has
    // ended.
    const std::vector<Notice> notices = collect_until_the_opener_ends(web);
    EXPECT_EQ(opener.shown(), "https://example.org/maker\n");
}

} // namespace
} // namespace trail
