#include "app/option-dialogs.h"

namespace koralu {

OptionDialogs::OptionDialogs(Player&, Actions&) {}

} // namespace koralu
