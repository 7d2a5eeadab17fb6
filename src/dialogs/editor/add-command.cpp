/*
 * Offers the commands by package in two lists and returns a new, configured command. The
 * selections form a chain: a change of package refills the command list and selects its first row,
 * and that selection fills in the details and sets chosen_. The listed commands are the registry's
 * prototypes, so run() uses the chosen one only for its type name and creates a fresh object.
 */
#include "dialogs/editor/add-command.h"

#include "ui/dialog.h"

namespace koralu {
namespace {

constexpr UiIconTextLayout ROW_LAYOUT{.whole_text = true};

class DlgAddCommand {
public:
    explicit DlgAddCommand(Gtk::Window& parent) : dialog_(&parent, _("Add command")) {
        dialog_.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
        const UiForm row = dialog_.content.row(20);
        row.add(packages_).size(220, 370);
        row.scrolled(commands_, {330, 370});

        const UiForm details = UiForm::make_column(20).border(10);
        row.make<UiFrame>()->add(*details);
        details.live_label(name_, UiLabelStyle::SUBHEAD_TITLE).size(400, 20);
        const auto description = details.live_label(description_).size(-1, 260).expand();
        description->wrap(350);
        description->set_yalign(0);
        details.live_label(package_, UiLabelStyle::BODY_HIGHLIGHT).size(-1, 20);
        details.separator();
        details.raised_button(_("Add command"), [this] { dialog_.response(UiDialog::OK); }).primary();

        packages_.set_rows(ui_rows(enum_rows<CommandPackage>(), [](const auto& package) {
            return UiRow{_(command_package_name_short(package.value)), ui_icon(std::string("package_") + package.code)};
        }));
        packages_.selected.changed.connect([this] { list_commands(); });
        commands_.selected.changed.connect([this] { describe_command(); });
        // Activating a row gives the same answer as the button, and run() relies on chosen_ in
        // both cases.
        commands_.activated.connect([this](int) { dialog_.response(UiDialog::OK); });
    }

    std::shared_ptr<Command> run() {
        return dialog_.run_ok() && chosen_ ? Registry<Command>::create(chosen_->type().type_name) : nullptr;
    }

private:
    void list_commands() {
        if (packages_.selected() < 0)
            return;
        // Without this step, going from row 0 of one package to row 0 of the next would be no
        // change, and the details would still describe the old command. It also keeps the
        // selection from pointing into the list while that is rebuilt.
        commands_.selected = -1;
        listed_.clear();
        for (const auto& command : Registry<Command>::prototypes())
            if (command->type().package == enum_rows<CommandPackage>().at(packages_.selected).value)
                listed_.push_back(command.get());
        // The rows follow the order of listed_, which lets describe_command() use the row number
        // as an index.
        commands_.set_rows(ui_rows(listed_, [](const Command* command) {
            return UiRow{_(command->type().name), util_try_data_pixbuf(command->type().icon())};
        }));
        commands_.selected = 0;
    }

    void describe_command() {
        // list_commands() passes through -1 while it refills the list; the old details stay until
        // the new selection arrives.
        if (commands_.selected() < 0)
            return;
        chosen_ = listed_.at(commands_.selected);
        name_ = _(chosen_->type().name);
        description_ = _(chosen_->type().description);
        package_ = _(enum_label(chosen_->type().package));
    }

    std::vector<const Command*> listed_;
    const Command* chosen_ = nullptr;
    // Declared before the dialog, so these texts are destroyed after the labels that show them.
    Property<std::string> name_, description_, package_;
    UiDialog dialog_;
    UiTreeView packages_{ROW_LAYOUT};
    UiTreeView commands_{ROW_LAYOUT};
};

} // namespace

std::shared_ptr<Command> dlg_add_command(Player& player, Gtk::Window& parent, Cell& cell) {
    // The picker is a temporary and is gone by the time configure() opens on the same parent.
    const auto command = DlgAddCommand(parent).run();
    return command && command->configure(player, parent, cell) ? command : nullptr;
}

} // namespace koralu
