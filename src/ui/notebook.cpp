/*
 * Paints a notebook and its tabs around GTK's own layout: the background first, then GTK's tabs
 * and pages, then the outline and the arrows. The look of the tabs depends on fancy_tabs in two
 * places, the padding in the style sheet and the drawing in UiNotebookTab, which must fit each
 * other. A tab keeps no state of being current but asks its parent notebook at each drawing.
 */
#include "ui/notebook.h"

namespace koralu {
namespace {

constexpr Color OUTLINE = Color::grey(0.8);

} // namespace

UiNotebook::UiNotebook() {
    ui_add_style(*this, "ui-notebook");
    // The property starts as false, which needs no class, so listening for changes is enough.
    fancy_tabs.changed.connect([this] {
        if (fancy_tabs())
            ui_add_style(*this, "fancy");
        else
            get_style_context()->remove_class("fancy");
    });
}

void UiNotebook::on_size_allocate(Gtk::Allocation& allocation) {
    Gtk::Notebook::on_size_allocate(allocation);
    // The background and outline are painted out over the border, past the allocation, so the clip
    // must reach as far.
    ui_widen_clip(*this, int(get_border_width()));
}

// GTK makes room for its arrows when it has to leave a tab out.
bool UiNotebook::shows_arrows() {
    // The tab of a hidden page is not in the strip at all, so it does not count as left out.
    return get_scrollable() && std::ranges::any_of(get_children(), [this](Gtk::Widget* page) {
               const Gtk::Widget* tab = get_tab_label(*page);
               return page->get_visible() && tab && !tab->get_child_visible();
           });
}

bool UiNotebook::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    const UiShape outside = bounds.inset(-double(get_border_width()));
    // A tab that is being dragged has a window of its own, for which we are asked to draw as well.
    const bool own_window = gtk_cairo_should_draw_window(cr->cobj(), get_window()->gobj());
    if (own_window && draw_background())
        ui_fill(cr, outside, UI_COLOR_BACKGROUND);
    {
        // The cards run on below the strip, where they are cut off.
        const auto saved = save_canvas(cr);
        cr->rectangle(outside.x, outside.y, outside.width, outside.height);
        cr->clip();
        Gtk::Notebook::on_draw(cr);
    }
    if (own_window && draw_outline())
        ui_stroke(cr, outside.inset(0.5), OUTLINE);
    // The style sheet blanks GTK's arrows but keeps 18 pixels for each, where these are painted.
    // The one that leads no further is faded.
    if (own_window && shows_arrows()) {
        paint_pixbuf(cr, ui_icon("arrow_left"), {-1, 15}, ui_picture_alpha(get_current_page() > 0));
        paint_pixbuf(cr, ui_icon("arrow_right"), {bounds.width - 18, 15},
                     ui_picture_alpha(get_current_page() < get_n_pages() - 1));
    }
    return false;
}

UiNotebookTab::UiNotebookTab(std::string title, Pixbuf pixbuf, Pixbuf current_pixbuf)
    : title_(std::move(title)), pixbuf_(std::move(pixbuf)), current_pixbuf_(std::move(current_pixbuf)) {
    show();
}

void UiNotebookTab::set_title(std::string title) {
    title_ = std::move(title);
    queue_resize();
}

void UiNotebookTab::set_pixbufs(Pixbuf pixbuf, Pixbuf current_pixbuf) {
    pixbuf_ = std::move(pixbuf);
    current_pixbuf_ = std::move(current_pixbuf);
    queue_resize();
}

Size UiNotebookTab::measure() const {
    // A title 50 wide takes 119 with a picture of 24 and 110 without. The width goes by the
    // picture of a tab that is not current, so tabs do not shift when another is chosen.
    return {int(ui_font().extents(title_).width) + (pixbuf_ ? pixbuf_->get_width() + 45 : 60), 30};
}

void UiNotebookTab::on_size_allocate(Gtk::Allocation& allocation) {
    Gtk::Box::on_size_allocate(allocation);
    // The card ends at 2.5 + 14 = 16.5 below the tab, and half its outline adds 0.5.
    ui_widen_clip(*this, 17);
}

bool UiNotebookTab::on_draw(const Canvas& cr) {
    auto* notebook = dynamic_cast<UiNotebook*>(get_parent());
    Gtk::Widget* page = notebook ? notebook->get_nth_page(notebook->get_current_page()) : nullptr;
    const bool current = page && notebook->get_tab_label(*page) == this;
    const bool fancy = notebook && notebook->fancy_tabs();
    const UiShape bounds = ui_bounds(*this);

    if (fancy) {
        // With 7 pixels of padding between two tabs, a tab 119 wide has its right edge at 122.5
        // and the next card starts at 123.5, so their outlines lie side by side.
        const UiShape card{-2.5, 2.5, bounds.width + 6, bounds.height + 14, 3};
        ui_fill(cr, card, Color::grey(current ? 0.99 : 0.9));
        ui_stroke(cr, card, OUTLINE);
    } else {
        ui_fill(cr, bounds, UI_COLOR_BACKGROUND);
        ui_line(cr, {bounds.width + 1.5, current ? 1.0 : 0.0}, {bounds.width + 1.5, bounds.height}, OUTLINE);
    }

    ui_font().set_on(cr);
    Point pen{ui_centered_x(cr, title_, bounds.width) - 3, current ? 22.0 : 20.0};
    if (const Pixbuf& picture = current ? current_pixbuf_ : pixbuf_) {
        paint_pixbuf(cr, picture, {5, (bounds.height - picture->get_height()) / 2 + (fancy ? 7 : 1)});
        // The picture starts at 5, so this leaves a gap of 10 before the title.
        pen.x = picture->get_width() + 15;
    }
    if (fancy)
        pen = {pen.x + 2, current ? 27.0 : 26.0};
    (current ? UI_COLOR_ACCENT_DARK : UI_COLOR_TEXT).set_on(cr);
    show_text_at(cr, pen, title_);
    return true;
}

} // namespace koralu
