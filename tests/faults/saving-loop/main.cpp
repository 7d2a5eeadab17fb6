// Saves one kind of file again and again, two versions in turn, until it is killed: saving-loop board|notes|preferences
// FILE. Preferences go to the configuration folder, for the user of versions.h.

#include "faults/saving-loop/versions.h"

#include <cstdio>

namespace koralu::test {
namespace {

bool save(const std::string& kind, const Path& file, int round) {
    if (kind == "board")
        return board_version(round % 2)->save_to_file(file) == BoardResult::OK;
    if (kind == "preferences")
        return preferences_version(round % 2).save_to_file(USER);
    static Notes notes = [&] {
        Notes loaded;
        loaded.load_from_file(file);
        return loaded;
    }();
    return notes.count() == MOST_NOTES ? notes.delete_all() : notes.add(numbered_note(notes.count()));
}

int run(const std::string& kind, const Path& file) {
    make_board(); // Registers the classes that notes and boards hold.
    for (int round = 0;; ++round) {
        if (!save(kind, file, round))
            return 1;
        if (round == 0) {
            std::puts("saved"); // The test kills it only once the first version stands.
            std::fflush(stdout);
        }
    }
}

} // namespace
} // namespace koralu::test

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    return koralu::test::run(argv[1], argv[2]);
}
