// The local date, the time or both. The player refreshes it every minute.
#pragma once

#include "model/text-content.h"

namespace koralu {

class TextContentDateTime final : public Registered<TextContentDateTime, TextContent> {
public:
    static constexpr Type TYPE{"TextContentDateTime", ContentKind::DATE_TIME, N_("Date/time"), "date_time", true};

    Property<bool> show_date = false;
    Property<bool> show_time = true;

    static void each_field(auto visit) {
        visit("show_date", &TextContentDateTime::show_date);
        visit("show_time", &TextContentDateTime::show_time);
    }

    void update_content(Player& player, Cell& cell) override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;
};

} // namespace koralu
