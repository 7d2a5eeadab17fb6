/*
 * Checks how the program's arguments become a Launch and how a Launch becomes arguments again, as
 * needed to hand a board over: the first argument is the program's name, the second the board, and
 * the third decides about play mode.
 */
#include "app/launch.h"

#include <gtest/gtest.h>

namespace koralu::test {
namespace {

TEST(Launch, PlaysOnlyWithExactlyPlayRightAfterTheBoard) {
    // The second argument is taken as the file whatever it says, so --play in that place names a
    // board and leaves editing on.
    const struct {
        std::vector<std::string> arguments;
        std::optional<Path> file;
        bool edit;
    } cases[] = {
        {{"koralu"}, std::nullopt, true},
        {{"koralu", "a.koralu"}, Path("a.koralu"), true},
        {{"koralu", "a.koralu", "--play"}, Path("a.koralu"), false},
        {{"koralu", "a.koralu", "--play", "more"}, Path("a.koralu"), false},
        {{"koralu", "a.koralu", "--PLAY"}, Path("a.koralu"), true},
        {{"koralu", "a.koralu", "other", "--play"}, Path("a.koralu"), true},
        {{"koralu", "--play"}, Path("--play"), true},
    };
    for (const auto& [arguments, file, edit] : cases) {
        const Launch launch = Launch::from_arguments(arguments);
        EXPECT_EQ(launch.file, file) << arguments.size();
        EXPECT_EQ(launch.edit, edit) << arguments.back();
    }
}

TEST(Launch, HandsOverItsBoardByAnAbsoluteName) {
    const Launch launch = Launch::from_arguments({"koralu", "boards/a|b.koralu", "--play"});
    const std::vector<std::string> handed = launch.to_arguments();
    ASSERT_EQ(handed.size(), 3u);
    EXPECT_TRUE(Path(handed[1]).is_absolute());
    EXPECT_TRUE(handed[1].ends_with("/boards/a|b.koralu"));
    // The handed arguments begin with a program name too, so from_arguments() can read them like
    // the first ones.
    EXPECT_EQ(Launch::from_arguments(handed).file, Path(handed[1]));
    EXPECT_FALSE(Launch::from_arguments(handed).edit);
}

} // namespace
} // namespace koralu::test
