// Makes the classes of text contents known by name.
#pragma once

namespace koralu {

// Once, before there is a player or any cell.
void text_content_register_types();

} // namespace koralu
