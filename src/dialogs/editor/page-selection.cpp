/*
 * Shows a board's pages in a grid of thumbnails and returns the selected ones. The constructor
 * fills the grid with names at once and starts a job that supplies the pictures; as each is ready,
 * its row is replaced. Rows and pages_ share one order, which is what lets a page be turned into a
 * row and a row back into a page.
 */
#include "dialogs/editor/page-selection.h"

namespace koralu {
namespace {

constexpr Size THUMB_SIZE{192, 108};
constexpr int MARGIN = 4;
constexpr int CAPTION_HEIGHT = 26;

// A thumbnail above the page's name.
class PageRenderer : public UiCellRenderer {
public:
    void paint(const Canvas& cr, const UiShape& area, bool, bool) const override {
        // Rounded down to a whole pixel: in an area 205 wide, 6.5 becomes 6.
        paint_pixbuf(cr, row.pixbuf, {std::floor((area.width - THUMB_SIZE.width) / 2), MARGIN});
        ui_font().set_on(cr);
        UI_COLOR_TEXT.set_on(cr);
        // A name wider than the area would start left of it: 260 in 200 gives -30. It starts at
        // the margin instead, so its beginning stays readable.
        const double x = std::max<double>(MARGIN, ui_centered_x(cr, row.text, area.width));
        show_text_at(cr, {x, MARGIN + THUMB_SIZE.height + ui_centered_baseline(cr, CAPTION_HEIGHT)}, row.text);
    }

private:
    Size measure() const override {
        return {THUMB_SIZE.width + 2 * MARGIN, MARGIN + THUMB_SIZE.height + CAPTION_HEIGHT};
    }
};

} // namespace

PageSelection::PageSelection(Player& player, Gtk::Window* parent, const Board& board, const std::string& title,
                             const std::string& request)
    : dialog(parent, title), pages_(board.page_list.pages()), view_(Gtk::make_managed<PageRenderer>()) {
    dialog.content.label(i18n_with_colon(request))->font_size = 15;
    dialog.content.scrolled(view_, {650, 300}).expand();
    view_.set_selection_mode(Gtk::SELECTION_MULTIPLE);
    view_.set_columns(3);
    view_.set_item_padding(0);
    view_.set_rows(ui_rows(pages_, [](const auto& page) { return page->name(); }));

    // Both handlers are connected before start(), so that no page is drawn or delivered without
    // them.
    thumbnails_.drawing_page.connect([&player](Page& page) { player.refresh_text_contents(page); });
    thumbnails_.thumb_ready.connect([this](const Page& page, const Pixbuf& thumb) {
        view_.set_row(int(std::ranges::find(pages_, &page, &PageList::PagePtr::get) - pages_.begin()),
                      {page.name, thumb});
    });
    thumbnails_.start(board, player.preferences, THUMB_SIZE);
}

std::vector<PageList::PagePtr> PageSelection::run() {
    // Adds the buttons, so it is meant to be called once, after the caller's own controls. OK
    // stays insensitive while no row is selected.
    dialog.cancel_ok(UiDialog::Order::OK_CANCEL).sensitive_when(!ui_is(view_.selected, -1));
    std::vector<PageList::PagePtr> selected;
    if (dialog.run_ok())
        for (std::size_t row = 0; row < pages_.size(); ++row)
            if (view_.path_is_selected(Gtk::TreePath(std::to_string(row))))
                selected.push_back(pages_[row]);
    return selected;
}

} // namespace koralu
