#include "support/fake-classes.h"
#include "support/program.h"

#include <gmock/gmock.h>
#include <iostream>
#include <unistd.h>

namespace koralu::test {
namespace {

// What the command printed, or nothing when it failed.
std::optional<std::string> output_of(const std::vector<std::string>& command) {
    std::string output, errors;
    int status = 0;
    Glib::spawn_sync("", command, Glib::SPAWN_SEARCH_PATH, {}, &output, &errors, &status);
    if (!g_spawn_check_wait_status(status, nullptr)) {
        std::cerr << command.front() << ": " << errors;
        return std::nullopt;
    }
    return string_trim(output);
}

// Root may write anywhere, but without its capabilities it is held to the files' modes like anyone else.
std::vector<std::string> unprivileged(std::vector<std::string> command) {
    if (geteuid() == 0)
        command.insert(command.begin(), {"/usr/bin/setpriv", "--bounding-set=-all", "--inh-caps=-all", "--"});
    return command;
}

// The package of this build, unpacked into a folder that nobody may write.
struct Package : testing::Test {
    static void SetUpTestSuite() {
        // Beside the scratch folder, which each test empties.
        const Path folder = Path(g_get_tmp_dir()) / "package";
        const auto made = output_of({source_file("../script/package"), util_resource_filename().parent_path(), folder});
        ASSERT_TRUE(made);
        file = *made;
        root = folder / "root";
        ASSERT_TRUE(output_of({"dpkg-deb", "-x", file, root}));
        ASSERT_TRUE(output_of({"chmod", "-R", "a-w", root}));
    }
    static void TearDownTestSuite() {
        if (!root.empty() && output_of({"chmod", "-R", "u+w", root}))
            remove_path(root);
    }

    static std::string field(const std::string& name) { return output_of({"dpkg-deb", "-f", file, name}).value_or(""); }

    static inline Path file, root;
};

TEST_F(Package, HoldsTheProgramAndWhatTheDesktopNeedsOfItAndNoTools) {
    EXPECT_EQ(field("Package"), "koralu");
    EXPECT_THAT(file.filename().native(), testing::StartsWith("koralu_" + field("Version") + "_"));
    const std::string depends = field("Depends");
    for (const char* package : {"libc6", "libgtkmm-3.0-1v5", "libvlc5", "libespeak-ng1", "libspeechd2", "libzip4",
                                "vlc-plugin-base", "speech-dispatcher", "speech-dispatcher-espeak-ng"})
        EXPECT_THAT(depends, testing::HasSubstr(package));
    EXPECT_EQ(field("Suggests"), "onboard");

    for (const char* name : {"usr/lib/koralu/share/koralu/styles/koralu", "usr/lib/koralu/share/koralu/dicts/en",
                             "usr/lib/koralu/res/fonts", "usr/lib/koralu/res/symbols/koralu/metadata",
                             "usr/lib/udev/rules.d/70-koralu-ubrix.rules", "usr/share/doc/koralu/copyright",
                             "usr/share/doc/koralu/sources"})
        EXPECT_TRUE(file_exists(root / name)) << name;
    for (const char* name : {"usr/lib/koralu/bin/koralu-conjugate", "usr/lib/koralu/lib", "usr/lib/koralu/packages"})
        EXPECT_FALSE(file_exists(root / name)) << name;
    EXPECT_EQ(list_folder(root / "usr/lib/koralu/bin"), std::vector<Path>{root / "usr/lib/koralu/bin/koralu"});

    Glib::KeyFile entry;
    entry.load_from_file(root / "usr/share/applications/koralu.desktop");
    EXPECT_EQ(entry.get_string("Desktop Entry", "Exec"), "koralu %f");
    EXPECT_EQ(entry.get_string("Desktop Entry", "MimeType"), "application/x-koralu;");
    const std::string icon = entry.get_string("Desktop Entry", "Icon");
    for (const char* size : {"16x16", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
        const Pixbuf picture =
            Gdk::Pixbuf::create_from_file(root / "usr/share/icons/hicolor" / size / "apps" / (icon + ".png"));
        EXPECT_EQ(std::to_string(picture->get_width()) + "x" + std::to_string(picture->get_height()), size);
    }

    // The file type is read as the desktop reads it, and claims the boards' name.
    const Path mime = scratch("mime");
    ASSERT_TRUE(make_folder(mime / "packages") &&
                util_copy_file(root / "usr/share/mime/packages/koralu.xml", mime / "packages/koralu.xml"));
    ASSERT_TRUE(output_of({"update-mime-database", mime}));
    EXPECT_THAT(read_file(mime / "globs2").value_or(""), testing::HasSubstr("application/x-koralu:*.koralu"));
}

// As a distribution checks a package: lintian finds no error or warning that an override does not give a reason for,
// nor a note on spelling or hardening; the copyright file covers each installed file of a third party with its source
// and licence, holds each picture to what it is drawn from, and names the packages of the record of sources at their
// versions.
TEST_F(Package, PassesLintianAndCreditsEachWorkOfOthersThatItInstalls) {
    std::string report, errors;
    int status = 0;
    Glib::spawn_sync("", std::vector<std::string>{"lintian", "--fail-on", "error,warning", "--display-info", file},
                     Glib::SPAWN_SEARCH_PATH, {}, &report, &errors, &status);
    EXPECT_TRUE(g_spawn_check_wait_status(status, nullptr)) << report << errors;
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("unused-override")));
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("spelling-error")));
#ifdef __OPTIMIZE__
    // The optimised program is the one that is passed on, and only it is hardened.
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("hardening-")));
#endif

    bool reason = false;
    for (const std::string& line : string_split(*read_file(root / "usr/share/lintian/overrides/koralu"), '\n')) {
        if (!line.starts_with("#") && !line.empty()) {
            EXPECT_TRUE(reason) << "the override \"" << line << "\" gives no reason";
        }
        reason = line.starts_with("#") || (reason && !line.empty());
    }

    EXPECT_EQ(read_file(root / "usr/share/doc/koralu/copyright"), read_file(source_file("../packaging/copyright")));
    EXPECT_TRUE(output_of({"/usr/bin/python3", source_file("../tools/licences.py"),
                           root / "usr/share/doc/koralu/copyright", source_file("../docs/third-party.md"), root}));
}

TEST_F(Package, TheUnpackedProgramOpensABoardFromItsReadOnlyFolderAndEndsWell) {
    ASSERT_FALSE(output_of(unprivileged({"touch", root / "usr/lib/koralu/share/koralu/new"})));
    register_real_classes();
    const Path board_file = scratch("fruit.koralu");
    const auto board = make_board(2, 3);
    fill_cell(*board->page_list.home_page(), 0, 0, "apple");
    ASSERT_EQ(board->save_to_file(board_file), BoardResult::OK);
    install(seasoned_settings());

    const auto command = unprivileged({root / "usr/bin/koralu", board_file});
    Program program({command.begin() + 1, command.end()}, command.front());
    ASSERT_TRUE(program.shows_title("fruit.koralu - Tivane Koralu"));
    EXPECT_TRUE(program.shows_windows(1));
    EXPECT_EQ(take_string(g_file_read_link(("/proc/" + program.id() + "/exe").c_str(), nullptr)),
              (root / "usr/lib/koralu/bin/koralu").native());
    xdotool("key alt+F4");
    EXPECT_TRUE(program.ends_well());
}

} // namespace
} // namespace koralu::test
