// The ways in which a list, an icon view or a combo box draws a row.
#pragma once

#include "ui/look.h"

#include <gtkmm/cellrenderer.h>

namespace koralu {

// Each renderer shows those parts that it knows of.
struct UiRow {
    std::string text = {};
    Pixbuf pixbuf = {};
    std::string sec_text = {};
    FontFace face = {};
    bool disabled = false; // The row has no buttons, or none of those that heed this.
};

class UiCellRenderer : public Gtk::CellRenderer {
public:
    // Draws `row` with its top left corner at the origin.
    virtual void paint(const Canvas& cr, const UiShape& area, bool selected, bool sensitive) const = 0;

    UiRow row; // Set by the view before each use.

protected:
    virtual Size measure() const = 0;
    virtual bool fills_selection() const { return true; }

    void get_preferred_width_vfunc(Gtk::Widget&, int& least, int& natural) const override;
    void get_preferred_height_vfunc(Gtk::Widget&, int& least, int& natural) const override;
    void render_vfunc(const Canvas& cr, Gtk::Widget& widget, const Gdk::Rectangle& background, const Gdk::Rectangle&,
                      Gtk::CellRendererState flags) override;
};

// The same clickable picture in every row.
class UiCellRendererButton : public UiCellRenderer {
public:
    UiCellRendererButton(Pixbuf icon, bool heeds_disabled);
    void paint(const Canvas& cr, const UiShape& area, bool selected, bool sensitive) const override;

    sigc::signal<void(int)> clicked;

private:
    Size measure() const override { return {48, 48}; }
    bool activate_vfunc(GdkEvent*, Gtk::Widget&, const Glib::ustring& path, const Gdk::Rectangle&,
                        const Gdk::Rectangle&, Gtk::CellRendererState) override;
    bool disabled() const { return heeds_disabled_ && row.disabled; }

    Pixbuf icon_;
    bool heeds_disabled_;
};

// The text in the row's own face.
class UiCellRendererFont : public UiCellRenderer {
public:
    void paint(const Canvas& cr, const UiShape& area, bool selected, bool sensitive) const override;

private:
    Size measure() const override { return {100, 32}; }
};

struct UiIconTextLayout {
    int cell_height = 48;
    int pixbuf_margin_x = 16;
    int pixbuf_margin_y = 12;
    int label_x = 64;
    int label_y = 29;
    int font_size = 13;
    bool label_after_pixbuf = false;
    bool whole_text = false; // The row grows to hold its text: right for our own texts, which are translated.
};

class UiCellRendererIconText : public UiCellRenderer {
public:
    explicit UiCellRendererIconText(const UiIconTextLayout& layout = {}) : layout_(layout) {}
    void paint(const Canvas& cr, const UiShape& area, bool selected, bool sensitive) const override;

private:
    Size measure() const override;
    int label_x() const;

    UiIconTextLayout layout_;
};

class UiCellRendererPixbuf : public UiCellRenderer {
public:
    explicit UiCellRendererPixbuf(Size size = {32, 32}, Point margin = {8, 4}) : size_(size), margin_(margin) {}
    void paint(const Canvas& cr, const UiShape& area, bool selected, bool sensitive) const override;

private:
    Size measure() const override { return size_; }

    Size size_;
    Point margin_;
};

class UiCellRendererText : public UiCellRenderer {
public:
    explicit UiCellRendererText(int cell_height = 28, int font_size = 13)
        : cell_height_(cell_height), font_(ui_font(font_size)) {}
    void paint(const Canvas& cr, const UiShape& area, bool selected, bool sensitive) const override;

private:
    Size measure() const override;

    int cell_height_;
    Font font_;
};

// A profile's picture above its name and a second line.
class UiCellRendererUser : public UiCellRenderer {
public:
    void paint(const Canvas& cr, const UiShape& area, bool selected, bool sensitive) const override;

private:
    Size measure() const override { return {128, 165}; }
    bool fills_selection() const override { return false; }
};

} // namespace koralu
