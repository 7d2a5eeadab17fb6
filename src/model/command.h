// One step of what a cell does when it is chosen.
#pragma once

#include "base/i18n.h"
#include "base/property.h"
#include "model/registry.h"

namespace Gtk {
class Window;
}

namespace koralu {

class Cell;
class Player;

// The groups in which commands are offered. A code is also the name of the group's icon.
enum class CommandPackage { AAC, PAGES, NOTES, MULTIMEDIA, APPS, ANDROID, ANSWERS, MISC };

const EnumTable<CommandPackage>& enum_table(CommandPackage);
// Not yet translated.
const char* command_package_name_short(CommandPackage package);

class Command : public std::enable_shared_from_this<Command> {
public:
    // What is fixed for a class. Its texts are not yet translated.
    struct Type {
        const char* type_name; // Part of the file format.
        CommandPackage package;
        const char* name;
        const char* description;
        const char* image_name;
        const char* default_cell_text = nullptr;
        const char* summary = name; // Its line in a cell's list of commands, unless its settings decide that.

        Picture picture() const { return Picture::from_data_symbol(image_name); }
        // In the data folder.
        Path icon() const { return std::string("icons/ui/command_") + image_name + ".png"; }
    };
    using Root = Command;
    static constexpr const char* TYPE_KEY = "command";

    virtual ~Command() = default;

    // Hands back with exactly one `Player::execute_next`, at once or when it has waited.
    virtual void execute(Player& player, Cell& cell) = 0;
    // One translated line about the command and its settings.
    virtual std::string to_string(Player&, const Cell&) const { return _(type().summary); }
    // Lets the user edit the settings, and tells whether they were accepted.
    virtual bool configure(Player&, Gtk::Window& /*parent*/, Cell&) { return true; }

    // `Registered` provides these.
    virtual const Type& type() const = 0;
    virtual std::shared_ptr<Command> clone() const = 0;
    virtual void load_from_file(const BoardBoardFile& file, const std::string& group) = 0;
    virtual void save_to_file(BoardBoardFile& file, const std::string& group) const = 0;

    static void each_field(auto) {}
};

} // namespace koralu
