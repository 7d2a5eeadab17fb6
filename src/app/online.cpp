#include "app/online.h"

namespace koralu {

Online::Online(Player&, Actions&) {}

void Online::start() {}

} // namespace koralu
