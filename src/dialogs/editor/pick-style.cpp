/*
 * Lists the available styles in a combo, with a drawn sample of the chosen one beneath it, and
 * turns the dialog's response into a StyleAnswer. The combo, the sample and the answer all share
 * the one property `chosen`.
 */
#include "dialogs/editor/pick-style.h"

#include "ui/dialog.h"
#include "ui/drawing.h"

namespace koralu {
namespace {

constexpr Size SAMPLE_SIZE{495, 74};
constexpr double SAMPLE_SCALE = 0.3;
constexpr int DECLINED = 1;

} // namespace

StyleAnswer dlg_pick_style(Gtk::Window* parent, const std::string& title, const std::string& current_filename) {
    std::vector<UiChoice<StyleFile>> choices;
    Property<StyleFile> chosen = StyleFile{"", true};
    for (const StyleFile& file : BoardStyle::available_styles()) {
        // The first style is taken at the start, while `choices` is still empty, and gives way to
        // one with the current filename. Without a match the first one stays.
        if (choices.empty() || file.filename == current_filename)
            chosen = file;
        choices.push_back({file, file.display_name()});
    }
    BoardStyle sample;
    const auto draw_sample = [&](const Canvas& cr, Size size) {
        // A file that cannot be loaded leaves the sample as it was.
        if (sample.load(chosen) || sample.cell_style_list.default_style()) {
            const auto saved = save_canvas(cr);
            sample.draw_sample(cr, size, SAMPLE_SCALE);
        }
        ui_stroke(cr, {0.5, 0.5, size.width - 1.0, size.height - 1.0}, Color::grey(0.7), 0.5);
    };

    UiDialog dialog(parent, title);
    const UiForm column = dialog.content.column(20);
    column.label(_("What style do you want to use?"), UiLabelStyle::BODY_HIGHLIGHT)->font_size = 15;
    column.combo(chosen, choices).halign(Gtk::ALIGN_FILL);
    column.make<UiDrawing>(SAMPLE_SIZE, draw_sample, chosen).margins({.bottom = 10});
    dialog.answer(_("Cancel"), DECLINED);
    dialog.answer(_("OK"), UiDialog::OK).primary()->grab_focus();

    const int response = dialog.run();
    // Cancel answers with DECLINED, a code of its own, so that it yields neither a style nor
    // `closed`.
    return {response == UiDialog::OK ? std::optional(chosen()) : std::nullopt, response == UiDialog::CANCEL};
}

} // namespace koralu
