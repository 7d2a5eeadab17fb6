// The widgets that show a vector of rows and let one be chosen.
#pragma once

#include "base/mailbox.h"
#include "base/property.h"
#include "ui/cell-renderers.h"

#include <gtkmm/combobox.h>
#include <gtkmm/iconview.h>
#include <gtkmm/liststore.h>
#include <gtkmm/treeview.h>

#include <functional>

namespace koralu {

// One row for each item, as `to_row` makes it.
std::vector<UiRow> ui_rows(const auto& items, auto to_row) {
    std::vector<UiRow> rows;
    for (const auto& item : items)
        rows.push_back(UiRow{to_row(item)});
    return rows;
}

// What the three have in common. They speak of a row by its index, and take over the renderer that they are given,
// which is made with Gtk::make_managed.
class UiRows {
public:
    virtual ~UiRows() = default;

    const std::vector<UiRow>& rows() const { return rows_; }
    // The selection stays at its index if there still is such a row.
    void set_rows(std::vector<UiRow> rows);
    void set_row(int index, UiRow row);

    Property<int> selected = -1; // -1 for none.

protected:
    UiRows();

    void draw_with(Gtk::CellLayout& layout, UiCellRenderer& renderer, bool expand);
    // The widget reports what the user chose, and is told what the program did.
    void on_chosen(const Gtk::TreePath& path);
    virtual void show_selected() = 0;
    virtual void show_row(int index);
    bool has_selected() const { return 0 <= selected() && selected() < int(rows_.size()); }

    // The store holds only each row's index into `rows_`.
    Gtk::TreeModelColumn<int> index_;
    Glib::RefPtr<Gtk::ListStore> store_;
    std::vector<UiRow> rows_;
    bool updating_ = false;
};

class UiComboBox : public Gtk::ComboBox, public UiRows {
public:
    // The size is the least that it takes: it grows to hold its longest row.
    explicit UiComboBox(Size size = {210, 30}, UiCellRenderer* renderer = Gtk::make_managed<UiCellRendererText>());

private:
    void show_selected() override;
    bool on_draw(const Canvas& cr) override;

    UiCellRenderer& renderer_;
};

class UiTreeView : public Gtk::TreeView, public UiRows {
public:
    explicit UiTreeView(const UiIconTextLayout& layout = {});
    explicit UiTreeView(UiCellRenderer* renderer);

    // Ends each row with an icon. `clicked` runs once GTK is done with the click, so it may replace the rows.
    void add_button(const std::string& icon, std::function<void(int)> clicked, bool heeds_disabled = true);
    // Lets the rows be dragged. When `moved` is called the list shows the new order already.
    void on_reorder(std::function<void(int from, int to)> moved);

    // By a double click or Enter.
    sigc::signal<void(int)> activated;

private:
    void add_column(UiCellRenderer& renderer, bool expand);
    void show_selected() override;
    bool on_draw(const Canvas& cr) override;
    void on_drag_begin(const Glib::RefPtr<Gdk::DragContext>& context) override;
    void on_drag_end(const Glib::RefPtr<Gdk::DragContext>& context) override;

    std::function<void(int, int)> moved_;
    Mailbox clicks_;
};

class UiIconView : public Gtk::IconView, public UiRows {
public:
    explicit UiIconView(UiCellRenderer* renderer);
    ~UiIconView() override;

    sigc::signal<void(int)> activated;

private:
    void show_selected() override;
    // Its items keep their size. Told of a change, GTK would forget where they all lie until the next frame.
    void show_row(int) override { queue_draw(); }
};

} // namespace koralu
