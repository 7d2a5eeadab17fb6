/*
 * Copies pages in two passes. The first adds a page for each original, copies its content, settles
 * its styles and notes which old index became which new one. The second rewrites the jumps in the
 * copies, which must wait until that map is complete, since a jump may lead to a page copied
 * later.
 */
#include "dialogs/editor/import-pages.h"

#include "commands/jump.h"

namespace koralu {
namespace {

// A copy starts out with this board's shared styles, so those that it is to keep are taken from the original.
void keep_styles(Page& copy, const Page& original, const CellStyleList& shared, ImportStyles styles) {
    const bool as_custom = styles == ImportStyles::AS_CUSTOM;
    if (as_custom && !copy.uses_custom_style())
        copy.use_custom_style(copy_of(*original.style(), false));

    // Cells are paired by position, so the copy must still have the original's cells in the
    // original's order.
    for (std::size_t i = 0; i < copy.cells().size(); ++i) {
        Cell& cell = *copy.cells()[i];
        const CellStyle& style = *original.cells()[i]->style();
        // With CONVERT, a cell whose style name is known on this board keeps the shared style; one
        // with an unknown name gets a copy of its old style as a custom one.
        if (!cell.uses_custom_style() && (as_custom || !shared.style_from_name(style.name())))
            cell.use_custom_style(copy_of(style, false));
    }
}

void redirect_jumps(const Page& page, const std::map<int, int>& new_indexes) {
    for (const auto& cell : page.cells())
        for (const auto& command : cell->commands())
            if (auto* jump = dynamic_cast<CmdJump*>(command.get())) {
                // If the map holds 2 to 10 and 5 to 11, a jump to 5 becomes 11, and a jump to 3,
                // which was not imported, becomes -1.
                const auto found = new_indexes.find(jump->page_index);
                jump->page_index = found != new_indexes.end() ? found->second : -1;
            }
}

} // namespace

std::vector<PageList::PagePtr> import_pages(Board& board, const std::vector<PageList::PagePtr>& originals,
                                            ImportStyles styles) {
    std::vector<PageList::PagePtr> copies;
    std::map<int, int> new_indexes;
    for (const auto& original : originals) {
        Page& copy = *copies.emplace_back(board.page_list.add_page(board.page_list.new_available_name(original->name)));
        copy.copy_content_from(*original, false);
        keep_styles(copy, *original, board.style->cell_style_list, styles);
        new_indexes[original->index] = copy.index;
    }
    for (const auto& copy : copies)
        redirect_jumps(*copy, new_indexes);
    return copies;
}

} // namespace koralu
