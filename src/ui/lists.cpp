/*
 * Keeps a vector of rows, a GTK view and the `selected` property in step. The view's model holds
 * only indices, and a cell data function copies the row into the renderer before a cell is
 * measured or drawn. A user's choice goes from the view's signal through on_chosen() to
 * `selected`; a program's change goes from `selected` through show_selected() to the view. The
 * flag `updating_` keeps the one from setting off the other again.
 */
#include "ui/lists.h"

#include "ui/wheel.h"

namespace koralu {
namespace {

Gtk::TreePath path_to(int index) {
    return Gtk::TreePath(Gtk::TreePath::size_type{1}, index);
}

// A view that is being destroyed drops its selection, which is no choice of the user's.
bool is_going(const Gtk::Widget& widget) {
    return gtk_widget_in_destruction(const_cast<GtkWidget*>(widget.gobj()));
}

} // namespace

UiRows::UiRows() {
    Gtk::TreeModelColumnRecord columns;
    columns.add(index_);
    store_ = Gtk::ListStore::create(columns);
    // An index without a row shows as no selection but is kept, so `selected` may be set before
    // the rows; set_rows() then shows it, or sets -1 if there is still no such row.
    selected.changed.connect([this] {
        if (updating_)
            return;
        const auto updating = raise_flag(updating_);
        show_selected();
    });
}

// The store's rows are kept as far as they go, so that a list stays scrolled to where it was.
void UiRows::set_rows(std::vector<UiRow> rows) {
    {
        // Erasing rows can make the view report a new selection, which on_chosen() must not take
        // for the user's. The block ends before `selected` is set to -1 below, so that this change
        // does reach the view.
        const auto updating = raise_flag(updating_);
        rows_ = std::move(rows);
        while (store_->children().size() > rows_.size())
            store_->erase(store_->get_iter(path_to(int(rows_.size()))));
        auto place = store_->children().begin();
        // Writing an index, even the same one, makes the store report the row as changed, so its
        // new content is drawn.
        for (int index = 0; index < int(rows_.size()); ++index, ++place) {
            if (!place)
                place = store_->append();
            (*place)[index_] = index;
        }
        show_selected();
    }
    if (!has_selected())
        selected = -1;
}

void UiRows::set_row(int index, UiRow row) {
    // Throws for an index out of range, before anything has changed. The store's own value stays
    // the same, so the change has to be reported by hand.
    rows_.at(index) = std::move(row);
    show_row(index);
}

void UiRows::show_row(int index) {
    store_->row_changed(path_to(index), store_->get_iter(path_to(index)));
}

void UiRows::draw_with(Gtk::CellLayout& layout, UiCellRenderer& renderer, bool expand) {
    layout.pack_start(renderer, expand);
    layout.set_cell_data_func(renderer, [this, &renderer](const Gtk::TreeModel::const_iterator& place) {
        const std::size_t index = place->get_value(index_);
        // The store can be longer than `rows_` for a moment: when five rows become three, indices
        // 3 and 4 are still stored until they are erased. Such a cell gets an empty row.
        renderer.row = index < rows_.size() ? rows_[index] : UiRow{};
    });
}

void UiRows::on_chosen(const Gtk::TreePath& path) {
    if (!updating_)
        selected = path.empty() ? -1 : path.front();
}

UiComboBox::UiComboBox(Size size, UiCellRenderer* renderer) : renderer_(*renderer) {
    ui_add_style(*this, "ui-bare");
    ui_add_style(*this, "ui-combo");
    ui_leave_wheel_to_page(*this);
    set_size_request(size.width, size.height);
    set_model(store_);
    draw_with(*this, renderer_, true);
    signal_changed().connect([this] {
        queue_draw();
        if (!is_going(*this))
            on_chosen(get_active() ? Gtk::TreePath(get_active()) : Gtk::TreePath());
    });
}

void UiComboBox::show_selected() {
    set_active(has_selected() ? selected() : -1);
}

bool UiComboBox::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    const bool sensitive = is_sensitive();
    ui_fill(cr, bounds, Color::grey(sensitive ? 1 : 0.94));
    ui_stroke(cr, bounds.inset(0.5), Color::grey(sensitive ? 0.7 : 0.8), 0.5);
    if (has_selected()) {
        // The clip keeps the row off the arrow and lasts only for this block. At a width of 210
        // the row ends at 190, and the arrow runs from 192 to 202.
        const auto saved = save_canvas(cr);
        cr->rectangle(0, 0, bounds.width - 20, bounds.height);
        cr->clip();
        renderer_.row = rows_[selected()];
        renderer_.paint(cr, bounds, false, true);
    }
    Color::grey(sensitive ? 0.4 : 0.6).set_on(cr);
    cr->set_line_width(1.5);
    cr->move_to(bounds.width - 18, (bounds.height - 5) / 2);
    cr->rel_line_to(5, 5);
    cr->rel_line_to(5, -5);
    cr->stroke();
    ui_draw_keyboard_focus(cr, *this, bounds);
    return false;
}

UiTreeView::UiTreeView(const UiIconTextLayout& layout)
    : UiTreeView(Gtk::make_managed<UiCellRendererIconText>(layout)) {}

UiTreeView::UiTreeView(UiCellRenderer* renderer) {
    ui_add_style(*this, "ui-list");
    set_headers_visible(false);
    set_model(store_);
    set_enable_search(false);
    add_column(*renderer, true);
    // The selection is an object apart from the view, so track_obj cuts the connection when the
    // view goes.
    get_selection()->signal_changed().connect(sigc::track_obj(
        [this] {
            if (is_going(*this))
                return;
            const auto paths = get_selection()->get_selected_rows();
            on_chosen(paths.empty() ? Gtk::TreePath() : paths.front());
        },
        *this));
    signal_row_activated().connect([this](const Gtk::TreePath& path, Gtk::TreeViewColumn* column) {
        // Column 0 holds the row's content and the buttons come after it, so a double click on a
        // button does not activate the row.
        if (column == get_column(0))
            activated.emit(path.front());
    });
}

void UiTreeView::add_column(UiCellRenderer& renderer, bool expand) {
    auto& column = *Gtk::make_managed<Gtk::TreeViewColumn>();
    draw_with(column, renderer, true);
    column.set_expand(expand);
    append_column(column);
}

void UiTreeView::add_button(const std::string& icon, std::function<void(int)> clicked, bool heeds_disabled) {
    auto& button = *Gtk::make_managed<UiCellRendererButton>(ui_icon(icon), heeds_disabled);
    button.clicked.connect([this, clicked = std::move(clicked)](int index) {
        // Only the latest click is kept waiting: an earlier one might replace the rows that the
        // later index refers to.
        clicks_.discard();
        clicks_.post([=] { clicked(index); });
    });
    add_column(button, false);
}

void UiTreeView::on_reorder(std::function<void(int, int)> moved) {
    moved_ = std::move(moved);
    set_reorderable();
}

// The whole row at the cursor is ringed, buttons and all.
bool UiTreeView::on_draw(const Canvas& cr) {
    Gtk::TreeView::on_draw(cr);
    Gtk::TreePath cursor;
    Gtk::TreeViewColumn* column = nullptr;
    get_cursor(cursor, column);
    if (cursor.empty() || !ui_has_keyboard_focus(*this))
        return true;
    Gdk::Rectangle row;
    get_background_area(cursor, *get_column(0), row);
    int x = 0, y = 0;
    convert_bin_window_to_widget_coords(0, row.get_y(), x, y);
    ui_draw_keyboard_focus(cr, *this, {0, double(y), double(get_allocated_width()), double(row.get_height())});
    return true;
}

void UiTreeView::show_selected() {
    if (!has_selected())
        return get_selection()->unselect_all();
    // After a click the row is selected already, and setting the cursor or scrolling again would
    // be needless.
    if (!get_selection()->is_selected(path_to(selected()))) {
        set_cursor(path_to(selected()));
        scroll_to_row(path_to(selected())); // The cursor alone scrolls only a list that is on show already.
    }
}

// GTK moves a row by copying and deleting it, and the selection that is lost on the way is not reported.
void UiTreeView::on_drag_begin(const Glib::RefPtr<Gdk::DragContext>& context) {
    Gtk::TreeView::on_drag_begin(context);
    // Stays up for the whole drag, so that `selected` keeps the index from before it, which
    // on_drag_end() looks for.
    updating_ = true;
}

void UiTreeView::on_drag_end(const Glib::RefPtr<Gdk::DragContext>& context) {
    Gtk::TreeView::on_drag_end(context);
    updating_ = false;
    const int from = selected;
    int to = from;
    std::vector<UiRow> reordered;
    // The stored indices still tell the old places. If B of A, B, C, D is selected and dragged to
    // the end, the store reads 0, 2, 3, 1, so `from` is 1 and `to` is 3. With nothing selected the
    // two stay equal and `moved_` is not called.
    for (const auto& place : store_->children()) {
        if (place.get_value(index_) == from)
            to = int(reordered.size());
        reordered.push_back(rows_.at(place.get_value(index_)));
    }
    set_rows(std::move(reordered));
    if (to != from) {
        // Runs before `selected` changes, so that whoever follows `selected` finds the caller's
        // data in the new order already.
        moved_(from, to);
        selected = to;
    }
}

UiIconView::UiIconView(UiCellRenderer* renderer) {
    ui_add_style(*this, "ui-list");
    set_model(store_);
    draw_with(*this, *renderer, false);
    signal_selection_changed().connect([this] {
        if (is_going(*this))
            return;
        const auto paths = get_selected_items();
        on_chosen(paths.empty() ? Gtk::TreePath() : paths.front());
    });
    signal_item_activated().connect([this](const Gtk::TreePath& path) { activated.emit(path.front()); });
}

// Once the keyboard has been used, GTK would look at the rows again after it has dropped their renderer.
UiIconView::~UiIconView() {
    // The UiRows part is destroyed before the Gtk::IconView part, so the model is taken away while
    // the rows still exist. The flag keeps the selection lost by this from being taken for a
    // choice.
    updating_ = true;
    if (gobj())
        unset_model();
}

void UiIconView::show_selected() {
    if (!has_selected())
        return unselect_all();
    select_path(path_to(selected()));
    // Without alignment, this scrolls only as far as is needed to bring the item into view.
    scroll_to_path(path_to(selected()), false, 0, 0);
}

} // namespace koralu
