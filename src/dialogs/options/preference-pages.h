// The pages of the preferences dialog, each in a file of its own. Their controls are bound to the draft.
#pragma once

#include "config/preferences.h"
#include "ui/form.h"

namespace koralu {

class Player;
class UserWords;

void fill_communication_page(const UiForm& page, Preferences& draft, Player& player);
void fill_access_page(const UiForm& page, Preferences& draft, Player& player);
void fill_scanning_page(const UiForm& page, Preferences& draft, const Player& player);
void fill_appearance_page(const UiForm& page, Preferences& draft);
void fill_symbols_page(const UiForm& page, Preferences& draft, const Player& player);
void fill_multimedia_page(const UiForm& page, Preferences& draft, const Player& player);
void fill_notes_page(const UiForm& page, Preferences& draft, Player& player, UserWords& words);

} // namespace koralu
