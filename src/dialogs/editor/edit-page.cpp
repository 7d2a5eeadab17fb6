/*
 * Opens the page dialog and the page's style editor in turn until the user leaves one of them for
 * good. The dialog works straight on the page: a handler first adds an undo entry, then assigns a
 * property of the page, and the title, label and preview follow those properties. The choice
 * between default and custom style goes through custom_, whose change signal does the switching.
 * The style button ends the dialog with a response code of its own, which tells the loop to open
 * the style editor.
 */
#include "dialogs/editor/edit-page.h"

#include "config/settings.h"
#include "dialogs/editor/edit-style.h"
#include "dialogs/editor/icon-section.h"
#include "model/board.h"
#include "pickers/page-name.h"
#include "ui/drawing.h"
#include "ui/file-chooser.h"
#include "ui/message-dialog.h"

namespace koralu {
namespace {

constexpr Size PREVIEW_SIZE{320, 240};
constexpr Size LARGEST_BACKGROUND{2000, 2000};
// GTK's predefined response ids are negative, so a positive one stays apart from them.
constexpr int EDIT_STYLE = 1;

class DlgEditPage {
public:
    DlgEditPage(Player& player, Gtk::Window* parent) : player_(player), page_(player.page()), dialog_(parent, "") {
        dialog_.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
        ui_follow(
            dialog_, [this] { dialog_.set_title(_("Edit page") + (" - " + page_.name())); }, page_.name);

        const UiForm top = dialog_.content.row(20);
        top.live_label(page_.name, UiLabelStyle::SUBHEAD_TITLE).width(300).expand();
        top.flat_button(
            _("Rename"), [this] { rename(); }, 140);
        dialog_.content.separator();
        add_background(icon_section(dialog_.content, "page_bg_image", _("Background image")).row(20));
        add_style(icon_section(dialog_.content, "page_style", _("Style")).row(20));
    }

    // True if the user asked for the style editor.
    bool run() { return dialog_.run() == EDIT_STYLE; }

private:
    void add_background(const UiForm& row) {
        // The label and the preview take turns on this condition, so loading, removing or undoing
        // a picture needs no code here to swap them.
        const UiCondition bare = ui_is(page_.bg_picture, std::nullopt);
        row.label(string_printf("(%s)", _("No image selected"))).shown_when(bare);
        row.make<UiDrawing>(
               PREVIEW_SIZE, [this](const Canvas& cr, Size) { draw_preview(cr); }, page_.bg_picture, page_.style)
            .shown_when(!bare);
        const UiForm buttons = row.column(0).at_end();
        buttons.image_button("load", _("Load image from my computer"), [this] { load_picture(); });
        buttons.image_button("remove", _("Remove image"), [this] { remove_picture(); }).shown_when(!bare);
    }

    void add_style(const UiForm& row) {
        // The box is bound the other way round: ticked means that custom_ is false. The edit
        // button is then insensitive, so the shared style cannot be opened from here.
        row.check_not(_("Use default style"), custom_);
        row.image_button("edit", _("Edit style"), [this] { dialog_.response(EDIT_STYLE); })
            .at_end()
            .sensitive_when(custom_);
        // custom_ got the page's value before the constructor's body ran, so opening the dialog
        // does not count as a switch and adds no undo entry.
        custom_.changed.connect([this] { switch_style(); });
    }

    void draw_preview(const Canvas& cr) const {
        // The colour is made opaque and painted first, so it shows wherever the picture leaves the
        // preview uncovered.
        page_.style()->bg_color().opaque().set_on(cr);
        cr->paint();
        if (page_.bg_picture())
            page_.bg_picture()->scale(PREVIEW_SIZE).render(cr, {0, 0});
    }

    void rename() {
        const std::string message = i18n_with_colon(_("Enter the new name"));
        if (const auto name = dlg_new_page_name(&dialog_, player_.board().page_list, message, page_.name)) {
            // Added while the page still has its old name. If the user cancels, neither the
            // history nor the page changes.
            player_.add_undo_entry(_("rename page"), page_);
            page_.name = *name;
        }
    }

    void load_picture() {
        const auto file = util_dialog_load_picture(dialog_, player_.settings.fc_guid_open_image);
        // A cancelled chooser and a file that yields no picture end alike: no undo entry, and the
        // page keeps its background.
        if (const auto picture = file ? Picture::from_file(*file, LARGEST_BACKGROUND) : std::nullopt) {
            player_.add_undo_entry(_("change page background image"), page_);
            page_.bg_picture = picture;
        }
    }

    void remove_picture() {
        if (ui_ask(&dialog_, _("Are you sure you want to remove the image?"))) {
            player_.add_undo_entry(_("remove page background image"), page_);
            page_.bg_picture = std::optional<Picture>();
        }
    }

    void switch_style() {
        const auto& shared = player_.board().style->page_style;
        player_.add_undo_entry(custom_() ? _("use custom page style") : _("use default page style"), page_);
        // custom_ already holds the new choice here. A custom style that the page still has is
        // used again; otherwise the page gets a copy of the shared one, because editing the shared
        // object itself would change the other pages that use it.
        if (custom_())
            page_.use_custom_style(page_.custom_style() ? page_.custom_style() : copy_of(*shared, false));
        else
            page_.style = shared;
    }

    Player& player_;
    Page& page_;
    // Initialised from page_, so it must stay declared after it.
    Property<bool> custom_ = page_.uses_custom_style();
    // Declared last and so destroyed first, while the property that its widgets are bound to still
    // exists.
    UiDialog dialog_;
};

} // namespace

void dlg_edit_page(Player& player, Gtk::Window* parent) {
    for (;;) {
        // The dialog is a temporary, gone before the style editor opens. After Back a new one is
        // built, which reads the page's name, picture and style afresh.
        if (!DlgEditPage(player, parent).run())
            return;
        if (!dlg_edit_page_style(player, parent, player.page()))
            return;
    }
}

} // namespace koralu
