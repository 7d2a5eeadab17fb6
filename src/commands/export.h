// The commands that take the page or the message out of the program.
#pragma once

#include "commands/instant-command.h"

namespace koralu {

class CmdExportPdf final : public Registered<CmdExportPdf, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdExportPdf",
        .package = CommandPackage::MISC,
        .name = N_("Export to PDF"),
        .description = N_("Export the current page to a PDF file."),
        .image_name = "export_pdf",
        .summary = N_("Export page to PDF"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

class CmdCopyToClipboard final : public Registered<CmdCopyToClipboard, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdCopyToClipboard",
        .package = CommandPackage::MISC,
        .name = N_("Copy to clipboard"),
        .description = N_("Copy the content of the message bar to the system clipboard."),
        .image_name = "copy_to_clipboard",
        .default_cell_text = N_("Copy"),
    };

    Property<bool> as_text = true;

    static void each_field(auto visit) { visit("as_text", &CmdCopyToClipboard::as_text); }

    std::string to_string(Player& player, const Cell& cell) const override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;

private:
    void act(Player& player, Cell& cell) const override;
};

} // namespace koralu
