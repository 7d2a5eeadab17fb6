// The web pages that the program links to, opened from wherever the user asks for them.
#pragma once

#include "update/web-pages.h"

namespace koralu {

class Player;

// In the user's browser. When no browser can take it, a box over the window in use says so and gives the address
// (for the manual, its installed file) where it can be selected and copied.
void visit_web_page(const Player& player, WebPage page);

} // namespace koralu
