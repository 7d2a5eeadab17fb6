/*
 * Tests the list of users and the profile folders behind it. Each test changes a Users object and
 * then builds another, which reads the same folders as a restart would, so a change that reached
 * only memory is found out. The user "User" is there without being created, and some tests put a
 * plain file where a folder belongs to make storing fail.
 */
#include "config/folders.h"
#include "config/users.h"
#include "support/run-tests.h"

#include <gmock/gmock.h>

namespace koralu::test {
namespace {

using testing::ElementsAre;
using enum UserResult;

std::vector<std::string> names(const Users& users) {
    std::vector<std::string> all;
    for (const User& user : users.user_list())
        all.push_back(user.name);
    return all;
}

TEST(Users, EveryChangeHoldsAfterARestart) {
    Users users;
    ASSERT_EQ(users.create_user("Eva"), DONE);
    ASSERT_EQ(users.create_user("Ana"), DONE);
    // Each profile's notes hold its first name, so after the rename they tell whose folder it was.
    for (const char* name : {"Eva", "User"})
        ASSERT_TRUE(util_set_file_contents(profile_filename(name, "notes"), name));
    std::vector<std::string> announced;
    users.active_user_name().changed.connect([&] { announced.push_back(users.active_user_name()); });

    EXPECT_TRUE(users.set_active_user("Eva"));
    // Choosing the active user again succeeds but announces nothing: "Eva" is expected only once
    // below.
    EXPECT_TRUE(users.set_active_user("Eva"));
    EXPECT_FALSE(users.set_active_user("ana"));
    EXPECT_EQ(users.rename_user(users.active_user_name(), "Íñigo"), DONE);
    EXPECT_FALSE(users.remove_user("Íñigo"));
    EXPECT_TRUE(users.remove_user("User"));
    EXPECT_THAT(announced, ElementsAre("Eva", "Íñigo"));

    const Users restarted;
    EXPECT_THAT(names(restarted), ElementsAre("Ana", "Íñigo"));
    EXPECT_EQ(restarted.active_user_name()(), "Íñigo");
    EXPECT_EQ(read_file(profile_filename("Íñigo", "notes")), "Eva");
}

TEST(Users, ARefusedNameChangesNothing) {
    Users users;
    ASSERT_EQ(users.create_user("Eva"), DONE);
    // "file" is a valid and unused name, but this plain file stands where its folder would go,
    // hence FAILED.
    ASSERT_TRUE(util_set_file_contents(profile_filename("file"), "in the way"));
    const std::pair<const char*, UserResult> cases[] = {
        {"", INVALID_NAME},     {"..", INVALID_NAME}, {"../x", INVALID_NAME}, {"a\nb", INVALID_NAME},
        {"\xFF", INVALID_NAME}, {"Eva", NAME_TAKEN},  {"file", FAILED}};
    for (const auto& [name, result] : cases) {
        EXPECT_EQ(users.create_user(name), result) << name;
        EXPECT_EQ(users.rename_user("User", name), result) << name;
        EXPECT_THAT(names(users), ElementsAre("User", "Eva"));
    }
    EXPECT_FALSE(users.remove_user(".."));
    // The live list keeps the new user last, while a freshly loaded one puts "Eva" before "User".
    EXPECT_THAT(names(Users()), ElementsAre("Eva", "User"));
}

TEST(Users, SomeoneIsActiveEvenWhereNoProfileCanBeStored) {
    ASSERT_TRUE(util_set_file_contents(profiles_folder(), "in the way"));
    EXPECT_EQ(Users().active_user_name()(), "User");
}

TEST(Users, APictureIsFittedAndKeptAndABrokenOneDoesNoHarm) {
    ASSERT_TRUE(util_set_file_contents(scratch("wide.png"), *encode_png(pixbuf_from_image(make_image({900, 300})))));
    ASSERT_TRUE(util_set_file_contents(scratch("broken.png"), "no picture"));
    Users users;
    EXPECT_TRUE(users.change_user_image("User", scratch("wide.png")));
    EXPECT_FALSE(users.change_user_image("User", scratch("broken.png")));
    // 900 by 300 shrinks to a quarter, 225 by 75, and the broken picture tried afterwards has not
    // replaced it.
    EXPECT_EQ(size_of(users.active_user_pixbuf()), (Size{225, 75}));
    EXPECT_EQ(size_of(Users().active_user_pixbuf()), (Size{225, 75}));

    // Copied straight into the profile, the broken picture is first met when the users are loaded.
    ASSERT_TRUE(util_copy_file(scratch("broken.png"), profile_filename("User", "user-image.png")));
    EXPECT_EQ(size_of(Users().user_list().front().thumb), (Size{128, 128}));
}

} // namespace
} // namespace koralu::test
