// The pop-up menu and its items, each of which stands for an action.
#pragma once

#include "ui/action.h"
#include "ui/look.h"

#include <gtkmm/menu.h>
#include <gtkmm/separatormenuitem.h>

namespace koralu {

class UiActionMenuItem : public UiMeasured<Gtk::MenuItem> {
protected:
    UiActionMenuItem(UiAction& action, const std::string& label, Pixbuf pixbuf);
    void on_activate() override { action_.trigger(); }

    UiAction& action_;
    Pixbuf pixbuf_;
};

class UiImageMenuItem : public UiActionMenuItem {
public:
    UiImageMenuItem(UiAction& action, const std::string& label, Pixbuf pixbuf = {})
        : UiActionMenuItem(action, label, std::move(pixbuf)) {}

protected:
    Size measure() const override;
    bool on_draw(const Canvas& cr) override;
};

// A large picture above a title.
class UiTitleMenuItem : public UiActionMenuItem {
public:
    explicit UiTitleMenuItem(UiAction& action) : UiActionMenuItem(action, "", {}) {}

    void set_title_image(const std::string& title, Pixbuf pixbuf);

protected:
    Size measure() const override;
    bool on_draw(const Canvas& cr) override;
};

class UiSeparatorMenuItem : public UiMeasured<Gtk::SeparatorMenuItem> {
protected:
    Size measure() const override { return {1, 12}; }
    bool on_draw(const Canvas& cr) override;
};

class UiMenu : public Gtk::Menu {
public:
    UiMenu();

    // Appends a new item, which the menu owns, and shows it.
    template <class Item = UiImageMenuItem> Item& add_item(auto&&... arguments) {
        Item& item = *Gtk::make_managed<Item>(std::forward<decltype(arguments)>(arguments)...);
        append(item);
        item.show();
        return item;
    }
};

} // namespace koralu
