// A list of groups, and beside it the page of the group that is selected.
#pragma once

#include "ui/form.h"

namespace koralu {

class GroupPages {
public:
    // The list goes into `side` and the pages into `body`. A page that is higher than `page_size` scrolls; with a
    // height of -1 the highest page sets it.
    GroupPages(const UiForm& side, const UiForm& body, Size page_size);

    UiForm add(const std::string& name, const std::string& icon) const;

private:
    UiItem<UiTreeView> list_;
    UiItem<UiNotebook> notebook_;
    Size page_size_;
};

} // namespace koralu
