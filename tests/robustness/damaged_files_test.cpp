#include "director/state/config.h"
#include "support/scratch_folder.h"

namespace trail {
namespace {

TEST(Config_file, reads_the_same_with_a_byte_order_mark) {
    const std::string files[]{
        "developer_profile=anna\nfiller_count=5\n",
        "[Settings]\r\nsite_url=example.org\r\nstore=sandbox\r\n",
        "developer_digits=123\n[Settings]\ndeveloper_profile=louis\n",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Scratch_folder plain, marked;
        plain.write("config.ini", file);
        marked.write("config.ini", "\xef\xbb\xbf" + file);
        const Config expected = read_config(Disk_files(plain.path()));
        const Config config = read_config(Disk_files(marked.path()));
        EXPECT_EQ(config.developer_profile, expected.developer_profile);
        EXPECT_EQ(config.developer_digits, expected.developer_digits);
        EXPECT_EQ(config.filler_count, expected.filler_count);
        EXPECT_EQ(config.site_url, expected.site_url);
        EXPECT_EQ(config.sandbox_store, expected.sandbox_store);
    }
}

} // namespace
} // namespace trail
