// The two versions of each file that saving-loop writes in turn, so that a test knows what it may find.
#pragma once

#include "bar/notes.h"
#include "config/preferences.h"
#include "support/fake-classes.h"

namespace koralu::test {

inline const std::string USER = "Kim";

// The second is larger, with a picture, so that a save takes long enough to be cut short.
inline std::unique_ptr<Board> board_version(int version) {
    auto board = make_board(4, 6);
    for (int place = 0; place < (version ? 24 : 5); ++place)
        fill_cell(*board->page_list.home_page(), place / 6, place % 6, "word " + std::to_string(place + version));
    if (version)
        board->page_list.home_page()->cell_covering(0, 0)->picture = plain_picture(0x3366CC, {300, 300});
    return board;
}

// The notes only grow, up to so many, and then start again.
constexpr int MOST_NOTES = 6;

inline NotesNote numbered_note(int number) {
    return NotesNote({{"note " + std::to_string(number), {}}, {std::string(4000, 'n'), {}}});
}

inline Preferences preferences_version(int version) {
    Preferences preferences;
    preferences.voice_rate = version ? 4 : -3;
    preferences.comm_read_message = version;
    preferences.mouse_hover_time = version ? 1.5 : 0.5;
    return preferences;
}

} // namespace koralu::test
