// Ties widgets to properties. A tie ends with its widget, and the property must live while the widget is in use.
#pragma once

#include "base/i18n.h"
#include "base/property.h"
#include "base/text.h"
#include "ui/lists.h"

#include <gtkmm/entry.h>
#include <gtkmm/range.h>
#include <gtkmm/textview.h>
#include <gtkmm/togglebutton.h>

#include <cmath>

namespace koralu {

// Calls `update` now, and whenever one of the properties changes.
void ui_follow(Gtk::Widget& widget, const std::function<void()>& update, const auto&... properties) {
    update();
    (properties.changed.connect(sigc::track_obj(update, widget)), ...);
}

// Something that is true or false of some properties. A Property<bool> is one as it stands.
class UiCondition {
public:
    UiCondition(const Property<bool>& flag) : UiCondition([&flag] { return flag(); }, flag) {}
    template <class... T>
    UiCondition(std::function<bool()> test, const Property<T>&... properties)
        : test_(std::move(test)), changes_{&properties.changed...} {}

    UiCondition operator!() const;
    UiCondition operator&&(const UiCondition& other) const;

    // Calls `apply` now, and whenever the answer may have changed.
    void watch(Gtk::Widget& widget, const std::function<void(bool)>& apply) const;

private:
    std::function<bool()> test_;
    std::vector<sigc::signal<void()>*> changes_;
};

// The property has one of these values.
template <class T> UiCondition ui_is(const Property<T>& property, auto... values) {
    return {[&property, values...] { return ((property() == values) || ...); }, property};
}

// Unlike `set_visible`, this holds against a `show_all` of the window.
void ui_set_shown(Gtk::Widget& widget, bool shown);

// Both ways, for any widget: `show(value)` sets it, and `read()` gives its value after it has emitted `edited`.
// Merely showing a value never writes it back, so one that the widget cannot hold is kept until the user edits it.
template <class T> void ui_bind(Gtk::Widget& widget, Property<T>& property, auto edited, auto show, auto read) {
    const auto showing = std::make_shared<bool>(false);
    const auto update = [&property, showing, show] {
        const auto guard = raise_flag(*showing);
        show(property());
    };
    ui_follow(widget, update, property);
    edited.connect([&property, showing, read] {
        if (!*showing)
            property = read();
    });
}

void ui_bind(Gtk::ToggleButton& toggle, Property<bool>& flag);
void ui_bind(Gtk::Entry& entry, Property<std::string>& text);
void ui_bind(Gtk::TextView& view, Property<std::string>& text);

template <class Number> void ui_bind(Gtk::Range& range, Property<Number>& number) {
    ui_bind(
        range, number, range.signal_value_changed(), [&range](Number value) { range.set_value(value); },
        [&range] { return Number(std::is_integral_v<Number> ? std::round(range.get_value()) : range.get_value()); });
}

// The radio button is on while the property has this value.
template <class T> void ui_bind(Gtk::ToggleButton& radio, Property<T>& property, std::type_identity_t<T> value) {
    ui_bind(
        radio, property, radio.signal_toggled(),
        [&radio, value](const T& now) {
            if (now == value)
                radio.set_active();
        },
        [&radio, &property, value] { return radio.get_active() ? value : property(); });
}

template <class T> struct UiChoice {
    T value;
    std::string text = {};
    Pixbuf pixbuf = {};
};

// Every value of the enumeration, under its translated label.
template <TabledEnum E> std::vector<UiChoice<E>> ui_choices() {
    std::vector<UiChoice<E>> choices;
    for (const auto& row : enum_rows<E>())
        choices.push_back({row.value, *row.label ? _(row.label) : row.code});
    return choices;
}

// Fills a combo box or a list, once. A value that is not among the choices shows as the first of them.
template <std::derived_from<UiRows> List, class T>
void ui_bind(List& list, Property<T>& property, const std::vector<UiChoice<std::type_identity_t<T>>>& choices) {
    list.set_rows(ui_rows(choices, [](const auto& choice) { return UiRow{choice.text, choice.pixbuf}; }));
    ui_bind(
        list, property, list.selected.changed,
        [&list, choices](const T& value) {
            const auto found = std::ranges::find(choices, value, &UiChoice<T>::value);
            list.selected = found != choices.end() ? int(found - choices.begin()) : choices.empty() ? -1 : 0;
        },
        [&list, &property, choices] { return list.selected() < 0 ? property() : choices.at(list.selected()).value; });
}

} // namespace koralu
