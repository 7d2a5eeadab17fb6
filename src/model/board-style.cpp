/*
 * Fills, draws, reads and writes the look of a board. A board's key file is handed straight to
 * load_from_file and save_to_file, while a named style file goes through load and save_user_style,
 * which wrap those two in the name check, the choice of folder and the scrambling. Presets and the
 * user's styles lie in two folders, and path_of turns a StyleFile into its path in one of them.
 * Samples are laid out anew for each drawing from the styles in the list.
 */
#include "model/board-style.h"

#include "base/paths.h"
#include "base/scramble.h"
#include "base/text.h"
#include "draw/blur.h"
#include "draw/fonts.h"
#include "model/cell-layout.h"

namespace koralu {
namespace {

// The grid's keys share this group with those of the page style, so the two must not use the same
// key names.
constexpr const char* PAGE_STYLE_GROUP = "PageStyle";

Path styles_folder(bool presets) {
    return presets ? util_data_filename("styles") : util_config_filename("styles");
}

// The flag picks the folder, so a user's style may bear the name of a preset and both can still be
// reached. The name is joined as it stands; callers that get it from outside check it first.
Path path_of(const StyleFile& style) {
    return styles_folder(style.is_preset) / style.filename;
}

// One style for each look: not every class of word, nor the styles that look like a neighbour or like nothing.
std::vector<CellLayout> sample_cells(const CellStyleList& list, Size size, double scale) {
    static constexpr std::string_view LEFT_OUT[] = {
        "CmdJumpBack", "CmdJumpHome", "CmdClearBar", "CmdBackspaceBar", "TextContentTextPredict", "TextContentAnswers"};
    const auto left_out = [](const std::string& type_name) { return std::ranges::count(LEFT_OUT, type_name) > 0; };

    std::vector<CellLayout> samples;
    bool shows_say = false;
    for (const auto& style : list.cell_styles()) {
        // Of the CmdSay styles only the first is shown. The exchange comes last, so a CmdSay style
        // that is left out for its text content does not use up that one place.
        if (left_out(style->command_type) || left_out(style->text_content_type) ||
            (style->command_type() == "CmdSay" && std::exchange(shows_say, true)))
            continue;
        Cell cell;
        cell.style = style;
        cell.disabled = false;
        samples.emplace_back(cell, size, scale);
    }
    return samples;
}

} // namespace

const EnumTable<BoardStylePreset>& enum_table(BoardStylePreset) {
    using enum BoardStylePreset;
    // Labels are only marked for translation here, as the table is built once; display_name
    // translates them when it is called.
    static const EnumTable<BoardStylePreset> table{AAC,
                                                   {{AAC, "aac", N_("AAC")},
                                                    {AAC_BORDER, "aac_border", N_("AAC borders")},
                                                    {AAC_CHILDREN, "aac_children", N_("AAC children")},
                                                    {KORALU, "koralu", N_("Koralu")},
                                                    {MINIMALIST, "minimalist", N_("Minimalist")},
                                                    {HIGH_CONTRAST, "high_contrast", N_("High contrast")},
                                                    {TEXT_ONLY_LIGHT, "text_only_light", N_("Text only (light)")},
                                                    {TEXT_ONLY_DARK, "text_only_dark", N_("Text only (dark)")}}};
    return table;
}

std::string StyleFile::display_name() const {
    return is_preset ? _(enum_label(enum_from_code<BoardStylePreset>(filename))) : string_make_valid(filename);
}

// Nothing here empties the list first, so these styles join whatever it already holds.
void BoardStyle::set_defaults() {
    const auto add = [this](const char* name, const char* command_type, unsigned outline) -> CellStyle& {
        CellStyle& style = *cell_style_list.add_cell_style(name);
        style.command_type = command_type;
        style.locked = true;
        style.bg_color = Color::rgb(0xECEFF1);
        style.outline_color = Color::rgb(outline);
        style.outline_thickness = 10;
        return style;
    };
    constexpr unsigned SLATE = 0x607D8B, TEAL = 0x009688;

    add(_("Message"), "CmdSay", SLATE);
    CellStyle& letters = add(_("Letters"), "CmdType", SLATE);
    letters.text_font_style = "ExtraBold";
    letters.text_font_size = 100;
    letters.text_pos = UtilAnchor::MIDDLE_CENTER;
    add(_("Jump"), "CmdJump", SLATE).shape = CellStyleShape::FOLDER;
    add(_("Back"), "CmdJumpBack", SLATE).shape = CellStyleShape::FOLDER;
    add(_("Home"), "CmdJumpHome", SLATE).shape = CellStyleShape::FOLDER;
    add(_("Read"), "CmdReadBar", TEAL);
    add(_("Clear"), "CmdClearBar", TEAL);
    add(_("Delete"), "CmdBackspaceBar", TEAL);
}

void BoardStyle::adapt_to_language(I18nLang language) {
    if (language != I18nLang::RU)
        return;
    // A family that the font list does not know is left alone, since nothing tells whether it has
    // Russian letters.
    const auto adapt = [](Property<std::string>& family) {
        if (const FontsFontFamily* known = fonts_find_family(family()); known && !known->russian)
            family = "Roboto";
    };
    adapt(page_style->bar_font_family);
    for (const auto& style : cell_style_list.cell_styles())
        adapt(style->text_font_family);
}

void BoardStyle::draw_sample(const Canvas& cr, Size size, double scale) const {
    const std::vector<CellLayout> samples = sample_cells(cell_style_list, {50, 50}, scale);
    // Shadows and cells both go through this, so that they line up: sample n, from 0, starts at x
    // = 10 + 70n, which leaves 20 between cells 50 wide. The saved canvas undoes the moves at the
    // end; without that, whatever is drawn next would start to the right of the last sample.
    const auto for_each_sample = [&](const Canvas& canvas, double drop, auto draw) {
        const auto saved = save_canvas(canvas);
        canvas->translate(10, 10 + drop);
        for (const CellLayout& sample : samples) {
            draw(sample);
            canvas->translate(70, 0);
        }
    };

    page_style->bg_color().opaque().set_on(cr);
    cr->paint();
    if (page_style->shadows) {
        const double radius = page_style->shadow_radius * scale;
        // The mask holds coverage alone and takes its colour when it is painted. All shadows are
        // blurred together in it and painted before any cell, so none falls on top of a neighbour.
        const Image mask = make_image(size, Cairo::FORMAT_A8);
        const Canvas shadow = Cairo::Context::create(mask);
        // Shadows lie lower than their cells by half the radius: a radius of 8 at scale 1 drops
        // them by 4.
        for_each_sample(shadow, radius / 2, [&](const CellLayout& cell) { cell.draw_shadow_shape(shadow, radius); });
        ngraphics_blur_mask(mask, static_cast<int>(radius));
        page_style->shadow_color().set_on(cr);
        cr->mask(mask, 0, 0);
    }
    for_each_sample(cr, 0, [&](const CellLayout& cell) { cell.draw(cr); });
}

BoardResult BoardStyle::load_from_file(const KeyFile& file) {
    // The cell styles come first because only they can fail; the page style and the grid are not
    // touched until they have loaded.
    if (const BoardResult result = cell_style_list.load_from_file(file); result != BoardResult::OK)
        return result;
    page_style->load_from_file(file, PAGE_STYLE_GROUP);
    // Each side is tested alone, as a square grid of that size. A missing or invalid number keeps
    // the present one: with 3 rows now, a stored count that is_valid_grid refuses leaves 3.
    const auto side = [&](const char* key, int fallback) {
        const int stored = file.get_int(PAGE_STYLE_GROUP, key, fallback);
        return is_valid_grid(stored, stored) ? stored : fallback;
    };
    page_n_rows = side("page_n_rows", page_n_rows);
    page_n_cols = side("page_n_cols", page_n_cols);
    return BoardResult::OK;
}

void BoardStyle::save_to_file(KeyFile& file) const {
    cell_style_list.save_to_file(file);
    page_style->save_to_file(file, PAGE_STYLE_GROUP);
    file.set_int(PAGE_STYLE_GROUP, "page_n_rows", page_n_rows);
    file.set_int(PAGE_STYLE_GROUP, "page_n_cols", page_n_cols);
}

std::vector<StyleFile> BoardStyle::available_styles() {
    std::vector<StyleFile> styles;
    // A preset whose file is not installed is passed over, so the list may be shorter than the
    // table.
    for (const auto& preset : enum_rows<BoardStylePreset>())
        if (const StyleFile style{preset.code, true}; file_exists(path_of(style)))
            styles.push_back(style);
    for (const Path& file : list_folder(styles_folder(false)))
        if (!is_folder(file) && !is_write_draft(file))
            styles.push_back({file.filename(), false});
    return styles;
}

bool BoardStyle::load(const StyleFile& style) {
    // The name is checked before path_of joins it to a folder. A refused name, an unreadable file
    // and a failed parse all end as an empty optional, and load_from_file is then not reached.
    const auto bytes = is_plain_file_name(style.filename) ? read_file(path_of(style)) : std::nullopt;
    // The same function serves for reading and writing, as applying it again undoes it.
    const auto file = bytes ? KeyFile::parse(scramble_style(*bytes)) : std::nullopt;
    return file && load_from_file(*file) == BoardResult::OK;
}

bool BoardStyle::save_user_style(const std::string& name) const {
    KeyFile file = KeyFile::versioned();
    save_to_file(file);
    // The order matters: a refused name makes no folder, and the folder must exist before the file
    // is written, as it may not on the first save.
    return is_plain_file_name(name) && make_folder(styles_folder(false)) &&
           util_set_file_contents(path_of({name, false}), scramble_style(file.to_data()));
}

bool BoardStyle::delete_style(const StyleFile& style) {
    // Folders are refused, just as available_styles lists none.
    return is_plain_file_name(style.filename) && !is_folder(path_of(style)) && remove_path(path_of(style));
}

} // namespace koralu
