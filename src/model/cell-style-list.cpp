/*
 * Keeps the list of cell styles and finds the one that a cell should use. Loading reads the styles
 * into a separate vector, adds the kinds that the file lacks by copying suitable styles, and only
 * then replaces the list. Lookups scan from the front, so the first of several matches wins.
 * Changes to the list's contents are announced through `changed` once the list is in its new
 * state.
 */
#include "model/cell-style-list.h"

#include "base/i18n.h"

#include <ranges>

namespace koralu {
namespace {

using StylePtr = CellStyleList::StylePtr;

enum class Template { DEFAULT, READ, TYPING, MISC };

// The kinds of style that older files lack, each made from a template among the styles that they do have.
struct LaterKind {
    const char* name;
    const char* display_name;
    Template source;
    // The field that ties a style to this kind: it is compared with `type_name` to find the kind,
    // and set to it in a new style.
    Property<std::string> CellStyle::*binding;
    std::string_view type_name;
    // Adjusts the copy after its names and binding are set; null if the template's look is kept.
    void (*finish)(CellStyle&) = nullptr;
};

constexpr auto COMMAND = &CellStyle::command_type;
constexpr auto CONTENT = &CellStyle::text_content_type;

// Missing kinds are appended in this order. `N_` only marks a name for translation; `_` translates
// it when the style is made. A prediction style copied from a template of size 40 gets 20.
constexpr LaterKind LATER_KINDS[] = {
    {"Music", N_("Music"), Template::DEFAULT, COMMAND, "CmdPlayMusic"},
    {"Prediction", N_("Prediction"), Template::TYPING, CONTENT, "TextContentTextPredict",
     [](CellStyle& style) { style.text_font_size = style.text_font_size / 2; }},
    {"Notes", N_("Notes"), Template::MISC, CONTENT, "TextContentNotes"},
    {"Note action", N_("Note action"), Template::READ, COMMAND, "CmdSaveNote"},
    {"Apps", N_("Applications"), Template::MISC, COMMAND, "CmdOpenApp"},
    {"Answers", N_("Answers"), Template::MISC, CONTENT, "TextContentAnswers",
     [](CellStyle& style) {
         style.outline_thickness = 0;
         style.bg_color = Color::transparent();
     }},
    {"Answer action", N_("Answer action"), Template::READ, COMMAND, "CmdSaveAnswer"},
};

// The result points into the table, so kinds can be compared by address.
const LaterKind* later_kind_of(const CellStyle& style) {
    const auto found = std::ranges::find_if(
        LATER_KINDS, [&](const LaterKind& kind) { return (style.*kind.binding)() == kind.type_name; });
    return found != std::end(LATER_KINDS) ? found : nullptr;
}

// `styles` must not be empty, as its first style is the fallback template.
void add_later_kinds(std::vector<StylePtr>& styles) {
    std::vector<const LaterKind*> present;
    std::map<Template, StylePtr> templates;
    // The default style is passed over: whatever it is bound to, it neither counts as one of the
    // later kinds nor serves as a special template. Where several styles suit one template, the
    // last is used.
    for (const StylePtr& style : styles | std::views::drop(1)) {
        if (const LaterKind* kind = later_kind_of(*style))
            present.push_back(kind);
        else if (style->command_type() == "CmdReadBar")
            templates[Template::READ] = style;
        else if (style->command_type() == "CmdType")
            templates[Template::TYPING] = style;
        else if (style->command_type() == "CmdSay" && style->name().starts_with("Misc"))
            templates[Template::MISC] = style;
    }

    for (const LaterKind& kind : LATER_KINDS) {
        if (std::ranges::count(present, &kind) > 0)
            continue;
        // `DEFAULT` is never put in the map, so it takes the first style, as does a template that
        // was not found.
        const StylePtr style = copy_of(templates.contains(kind.source) ? *templates[kind.source] : *styles[0], false);
        style->name = kind.name;
        style->display_name = _(kind.display_name);
        (*style).*kind.binding = std::string(kind.type_name);
        if (kind.finish)
            kind.finish(*style);
        styles.push_back(style);
    }
}

} // namespace

StylePtr CellStyleList::first_with(Property<std::string> CellStyle::*field, std::string_view value) const {
    const auto found =
        std::ranges::find_if(styles_, [&](const StylePtr& style) { return ((*style).*field)() == value; });
    return found != styles_.end() ? *found : nullptr;
}

StylePtr CellStyleList::style_from_name(std::string_view name) const {
    return first_with(&CellStyle::name, name);
}

StylePtr CellStyleList::style_from_command_type(std::string_view type_name) const {
    return first_with(COMMAND, type_name);
}

StylePtr CellStyleList::style_from_text_content_type(std::string_view type_name) const {
    return first_with(CONTENT, type_name);
}

StylePtr CellStyleList::resolve(const StylePtr& style) const {
    if (!style)
        return default_style();
    // Compares pointers, so a style that is merely equal to a listed one goes on to the search by
    // uid.
    if (std::ranges::count(styles_, style) > 0)
        return style;
    // A deleted style that an undo has brought back is another object with the same uid.
    const auto same = std::ranges::find(styles_, style->uid(), &CellStyle::uid);
    if (same != styles_.end())
        return *same;
    const StylePtr namesake = style_from_name(style->name());
    return namesake ? namesake : default_style();
}

StylePtr CellStyleList::add_cell_style(const std::string& name) {
    const StylePtr style = styles_.emplace_back(std::make_shared<CellStyle>());
    // Named before `changed` goes out, so that listeners do not meet a nameless style.
    rename_cell_style(*style, name);
    changed.emit();
    return style;
}

// Emits nothing on the list's `changed`, as the set of styles stays the same.
void CellStyleList::rename_cell_style(CellStyle& style, const std::string& name) {
    style.name = name;
    style.display_name = name;
}

void CellStyleList::delete_cell_style(const CellStyle& style) {
    // Matches by address, so a copy of a listed style deletes nothing. The list may hold the last
    // reference, in which case `style` dangles afterwards.
    if (&style != default_style().get() && std::erase_if(styles_, [&](const StylePtr& s) { return s.get() == &style; }))
        changed.emit();
}

BoardResult CellStyleList::load_from_file(const KeyFile& file) {
    // A style whose group is missing, or lacks keys, has the defaults.
    std::vector<StylePtr> styles;
    // A missing count is read as 0.
    for (const int number : listed_numbers(file, "CellStyle", file.get_int("Board", "n_cell_styles", 0)))
        styles.emplace_back(std::make_shared<CellStyle>())->load_from_file(file, numbered_group("CellStyle", number));
    if (styles.empty())
        return BoardResult::NOT_A_BOARD;

    add_later_kinds(styles);
    styles_ = std::move(styles);
    changed.emit();
    return BoardResult::OK;
}

void CellStyleList::save_to_file(KeyFile& file) const {
    // The count must agree with the groups written below, which are numbered from 1: three styles
    // give the numbers 1 to 3.
    file.set_int("Board", "n_cell_styles", std::ssize(styles_));
    for (std::size_t i = 0; i < styles_.size(); ++i)
        styles_[i]->save_to_file(file, numbered_group("CellStyle", i + 1));
}

void CellStyleList::copy_from(const UndoSource& source, bool copy_uid) {
    const auto* other = begin_copy<CellStyleList>(source, copy_uid, "CellStyleList");
    // A null result ends the copy with the list untouched and no signal sent.
    if (!other)
        return;
    styles_ = copy_keeping(styles_, other->styles_, copy_uid);
    changed.emit();
}

} // namespace koralu
