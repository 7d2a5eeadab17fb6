// Pages behind tabs, plain in dialogs and like cards above the board.
#pragma once

#include "base/property.h"
#include "ui/look.h"

#include <gtkmm/box.h>
#include <gtkmm/notebook.h>

namespace koralu {

class UiNotebook : public Gtk::Notebook {
public:
    UiNotebook();

    Property<bool> draw_background = true;
    Property<bool> draw_outline = true;
    Property<bool> fancy_tabs = false;

protected:
    void on_size_allocate(Gtk::Allocation& allocation) override;
    bool on_draw(const Canvas& cr) override;

private:
    bool shows_arrows();
};

// The tab label of a page of a UiNotebook.
class UiNotebookTab : public UiMeasured<Gtk::Box> {
public:
    explicit UiNotebookTab(std::string title, Pixbuf pixbuf = {}, Pixbuf current_pixbuf = {});

    const std::string& title() const { return title_; }
    void set_title(std::string title);
    void set_pixbufs(Pixbuf pixbuf, Pixbuf current_pixbuf);

protected:
    Size measure() const override;
    void on_size_allocate(Gtk::Allocation& allocation) override;
    bool on_draw(const Canvas& cr) override;

private:
    std::string title_;
    Pixbuf pixbuf_;
    Pixbuf current_pixbuf_;
};

} // namespace koralu
