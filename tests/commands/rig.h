// A player in play mode, with the real commands and contents.
#pragma once

#include "bar/bar.h"
#include "support/program.h"
#include "support/real-classes.h"
#include "support/test-player.h"
#include "view/page-view.h"

namespace koralu::test {

struct Rig : testing::Test, RealClasses, TestPlayer {
    using Keys = std::map<std::string, std::string>;

    Rig() {
        player.preferences.comm_read_message = false;
        player.set_edit_mode(false);
    }

    // From the first cell of the third row, and with a probe after it.
    Cell& start(std::shared_ptr<Command> first) {
        Probe::runs = 0;
        Cell& cell = put_cell(2, 0, "caption", {std::move(first), std::make_shared<Probe>()});
        choose(cell);
        return cell;
    }
    void run(const std::string& type_name, const Keys& keys = {}) {
        start(command(type_name, keys));
        EXPECT_EQ(Probe::runs, 1) << type_name;
    }
    void say(const std::string& text) { run("CmdSay", {{"use_cell_text", "false"}, {"text", text}}); }
    void type(const std::string& letters) { run("CmdType", {{"use_cell_text", "false"}, {"letters", letters}}); }

    // Begins the top row with cells of this content, which say what they show.
    void put_live_cells(const std::string& type_name, int count) {
        for (int col = 0; col < count; ++col)
            put_cell(0, col, "", {command("CmdSay")}).text_content = Registry<TextContent>::create(type_name);
        player.refresh_text_contents();
    }
    Cell& top(int col) { return *player.page().cell_at(0, col); }
    std::string captions(int count) {
        std::vector<std::string> texts;
        for (int col = 0; col < count; ++col)
            texts.push_back(top(col).text);
        return string_join(texts, "|");
    }

    // For what needs the page laid out.
    void show_window() {
        player.window.show();
        EXPECT_TRUE(run_until([&] { return player.page_view.get_allocated_width() > 1000; }));
        run_for(100ms);
    }
};

} // namespace koralu::test
