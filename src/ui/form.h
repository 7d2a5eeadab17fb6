// Builds a dialog's body line by line, each control bound to its property. See "Widgets" in docs/architecture.md.
#pragma once

#include "ui/binding.h"
#include "ui/buttons.h"
#include "ui/entry.h"
#include "ui/label.h"
#include "ui/notebook.h"
#include "ui/packing.h"
#include "ui/scale.h"
#include "ui/small-widgets.h"
#include "ui/toggles.h"

#include <gtkmm/image.h>
#include <gtkmm/sizegroup.h>

#include <map>

namespace koralu {

// Refers to a widget that its box owns, and adjusts it in a chain of calls. `->` reaches the widget itself.
template <class Widget, class Self> class UiHandle {
public:
    explicit UiHandle(Widget& widget) : widget_(&widget) {}

    Widget& operator*() const { return *widget_; }
    Widget* operator->() const { return widget_; }

    Self shown_when(const UiCondition& condition) const {
        condition.watch(*widget_, [widget = widget_](bool holds) { ui_set_shown(*widget, holds); });
        return self();
    }
    Self sensitive_when(const UiCondition& condition) const {
        condition.watch(*widget_, [widget = widget_](bool holds) { widget->set_sensitive(holds); });
        return self();
    }

    // The least that it takes; -1 for no least.
    Self size(int width, int height) const { return with(&Gtk::Widget::set_size_request, width, height); }
    Self width(int width) const { return size(width, widget_->property_height_request()); }
    Self margins(const UiMargins& margins) const { return with(ui_set_margins, margins); }
    Self border(int width) const { return with(&Gtk::Container::set_border_width, width); }
    Self tooltip(const std::string& text) const { return with(&Gtk::Widget::set_tooltip_text, text); }
    Self halign(Gtk::Align align) const { return with(&Gtk::Widget::set_halign, align); }
    Self valign(Gtk::Align align) const { return with(&Gtk::Widget::set_valign, align); }

    // Takes the room that is left over in its row or column.
    Self expand() const { return packed("expand", true); }
    // Stands at the far end of its row or column, the first such widget outermost.
    Self at_end() const { return packed("pack-type", GTK_PACK_END); }

protected:
    Self with(auto change, const auto&... arguments) const {
        std::invoke(change, *widget_, arguments...);
        return self();
    }

private:
    Self self() const { return static_cast<const Self&>(*this); }
    Self packed(const char* property, int value) const {
        Gtk::Widget& child = *widget_;
        gtk_container_child_set(child.get_parent()->gobj(), child.gobj(), property, value, nullptr);
        return self();
    }

    Widget* widget_;
};

template <class Widget> class UiItem : public UiHandle<Widget, UiItem<Widget>> {
public:
    using UiHandle<Widget, UiItem>::UiHandle;

    // For a raised button.
    UiItem primary() const {
        return this->with([](UiRaisedButton& button) { button.use_primary_color = true; });
    }
};

// A row or a column. Each call adds one widget at its end. Texts are given translated.
class UiForm : public UiHandle<Gtk::Box, UiForm> {
public:
    using Callback = std::function<void()>;
    using Text = const std::string&;

    // Fills a box that exists already.
    explicit UiForm(Gtk::Box& box);
    // A new column, owned by the container that it is then added to.
    static UiForm make_column(int spacing);

    // Any widget: one of the caller's, or a new one made of these arguments.
    template <class Widget> UiItem<Widget> add(Widget& widget) const {
        (*this)->pack_start(widget, false, true);
        widget.show();
        return UiItem<Widget>(widget);
    }
    template <class Widget> UiItem<Widget> make(auto&&... arguments) const {
        return add(*Gtk::make_managed<Widget>(std::forward<decltype(arguments)>(arguments)...));
    }

    UiForm column(int spacing = 10) const;
    UiForm row(int spacing = 10) const;
    // A row that begins with the label and a colon. The labels of one section or page grow together, so that their
    // controls stay in line in every language; with a width of 0 a label keeps to itself.
    UiForm row(Text label, int label_width = 70, int spacing = 10) const;
    // A larger label, and the column beside it.
    UiForm field(Text label, int label_width = 80, int spacing = 10) const;
    // A heading, and the indented column below it. Hiding the column hides the heading too.
    UiForm section(Text title, int spacing = 10) const;
    // A column in a new tab. Hiding it hides the tab.
    UiForm page(UiNotebook& notebook, Text title, int spacing = 10) const;

    UiItem<UiLabel> label(Text text, UiLabelStyle style = UiLabelStyle::BODY_1) const;
    // Follows the property.
    UiItem<UiLabel> live_label(const Property<std::string>& text, UiLabelStyle style = UiLabelStyle::BODY_1) const;
    UiItem<UiLabel> heading(Text text) const { return label(text, UiLabelStyle::SUBHEAD_TITLE); }
    UiItem<UiLabel> paragraph(Text text, int width, UiLabelStyle style = UiLabelStyle::BODY_1) const;
    UiItem<Gtk::Image> image(const Pixbuf& pixbuf) const;
    UiItem<UiHSeparator> separator() const { return make<UiHSeparator>(); }
    // Puts a list, or a column from `make_column`, into a scrolled window.
    UiItem<UiScrolledWindow> scrolled(Gtk::Widget& child, Size size = {-1, -1}) const;

    UiItem<UiRaisedButton> raised_button(Text label, const Callback& clicked, int width = 100) const;
    UiItem<UiFlatButton> flat_button(Text label, const Callback& clicked, int width = 100) const;
    UiItem<UiLabelButton> link(Text label, const Callback& clicked) const;
    UiItem<UiImageButton> image_button(Text icon, Text tooltip, const Callback& clicked, int side = 48) const;

    UiItem<UiCheckButton> check(Text label, Property<bool>& flag) const;
    // For a check button that says the opposite of its property.
    UiItem<UiCheckButton> check_not(Text label, Property<bool>& flag) const;
    UiItem<UiCheckButtonImage> check_tile(Text icon, Text caption, Property<bool>& flag) const;
    UiItem<UiEntry> entry(Property<std::string>& text, Text hint = {}, UiEntrySize size = UiEntrySize::NORMAL) const;

    template <class Number> UiItem<UiHScale> scale(Property<Number>& number, const UiRange& range) const {
        const auto item = compact(make<UiHScale>(range)).width(200);
        ui_bind(*item, number);
        return item;
    }

    // The radio buttons and tiles of one property are one group.
    template <class T>
    UiItem<UiRadioButton> radio(Text label, Property<T>& property, std::type_identity_t<T> value) const {
        return grouped(compact(make<UiRadioButton>(label)), property, value);
    }
    template <class T>
    UiItem<UiRadioButtonImage> tile(Text icon, Text caption, Property<T>& property,
                                    std::type_identity_t<T> value) const {
        return grouped(compact(make<UiRadioButtonImage>(ui_icon(icon), caption)), property, value);
    }

    template <class T>
    UiItem<UiComboBox> combo(Property<T>& property, const std::vector<UiChoice<std::type_identity_t<T>>>& choices,
                             Size size = {210, 30},
                             UiCellRenderer* renderer = Gtk::make_managed<UiCellRendererText>()) const {
        const auto item = compact(make<UiComboBox>(size, renderer));
        ui_bind(*item, property, choices);
        return item;
    }
    template <TabledEnum E> UiItem<UiComboBox> combo(Property<E>& property) const {
        return combo(property, ui_choices<E>());
    }

private:
    // For each property, what adds a further radio button to its group.
    using RadioGroups = std::map<const void*, sigc::slot<void(Gtk::RadioButton&)>>;

    UiForm inner(Gtk::Box& box) const;
    UiForm nested(Gtk::Orientation orientation, int spacing) const;
    UiItem<UiLabel> row_label(const UiForm& row, Text label, UiLabelStyle style, int width) const;
    void join_group(Gtk::RadioButton& radio, const void* property) const;
    template <class Button> UiItem<Button> on_click(UiItem<Button> button, const Callback& clicked) const;

    // Keeps a control from being stretched across its row or column.
    template <class Item> Item compact(Item item) const {
        return (*this)->get_orientation() == Gtk::ORIENTATION_VERTICAL ? item.halign(Gtk::ALIGN_START)
                                                                       : item.valign(Gtk::ALIGN_CENTER);
    }
    template <class Item, class T> Item grouped(Item item, Property<T>& property, const T& value) const {
        join_group(*item, &property);
        ui_bind(*item, property, value);
        return item;
    }

    Glib::RefPtr<Gtk::SizeGroup> labels_ = Gtk::SizeGroup::create(Gtk::SIZE_GROUP_HORIZONTAL);
    std::shared_ptr<RadioGroups> radio_groups_ = std::make_shared<RadioGroups>();
};

} // namespace koralu
