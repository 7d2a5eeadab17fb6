// The kinds of cell that can be put into an empty place, each made in a board's own styles.
#pragma once

#include "model/cell-style-list.h"
#include "model/cell.h"

namespace koralu {

// A code names the section's icon.
enum class DlgInsertCellSection { SAY, JUMP, MUSIC, NOTES, APPS, TEXT_PREDICT, ANSWERS, OTHER };
const EnumTable<DlgInsertCellSection>& enum_table(DlgInsertCellSection);

struct CatalogueEntry {
    // What the author is asked for. Entries may share a style, so the style says nothing about this.
    enum class Asks { NOTHING, MESSAGE, LETTERS, PAGE, ANSWER, IMAGE, TEXT, EVERYTHING };

    DlgInsertCellSection section;
    Asks asks;
    // What it makes, but for the answers. It belongs to no page.
    std::shared_ptr<Cell> cell;

    // How it is offered. The texts are translated.
    std::string label = {};
    std::string tooltip = {};
    std::optional<Picture> picture = {};
    bool ends_row = false;
};

// Those of one section are in the order in which they are shown.
std::vector<CatalogueEntry> catalogue_entries(const CellStyleList& styles, I18nLang language);

} // namespace koralu
