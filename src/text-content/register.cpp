#include "text-content/register.h"

#include "text-content/date-time.h"
#include "text-content/lists.h"
#include "text-content/static.h"

namespace koralu {

// The editor offers them in this order.
void text_content_register_types() {
    Registry<TextContent>::add<TextContentStatic, TextContentTextPredict, TextContentNotes, TextContentAnswers,
                               TextContentDateTime>();
}

} // namespace koralu
