/*
 * Builds the list of ready-made cells from a board's styles and a fixed table. catalogue_entries
 * first goes through the styles: role_of looks each one up in ROLES, which says whether it becomes
 * an entry, lends its look to fixed entries, or both. complete_looks then fills in looks that the
 * board lacks, and only after that can the rows of FIXED_ENTRIES be turned into cells, each in the
 * style that its look stands for. The entries share one vector, in which sections may be mixed;
 * only the order within a section counts.
 */
#include "dialogs/editor/catalogue.h"

#include "base/text.h"
#include "commands/apps.h"

namespace koralu {
namespace {

using enum DlgInsertCellSection;
using Asks = CatalogueEntry::Asks;
using StylePtr = CellStyleList::StylePtr;

// The style of a fixed entry: one of the board's or, from MORE_WORDS on, one that is made for it.
enum class Look {
    LETTERS,
    JUMP,
    MUSIC,
    PREDICTION,
    NOTES,
    NOTE_ACTION,
    APPS,
    ANSWERS,
    ANSWER_ACTION,
    MORE_WORDS,
    IMAGE,
    TEXT,
    CUSTOM,
    DATE_TIME,
    COPY,
    CALIBRATE,
    PAUSE,
};

// One line of FIXED_ENTRIES. Its texts are only marked for translation, and entry_of translates
// them when it builds the entry. A row without `text` needs a command, whose name then becomes the
// tooltip; the rows with an empty `command` therefore all have a text.
struct Row {
    DlgInsertCellSection section;
    Look look;
    std::string_view command = {};
    const char* text = nullptr; // The tooltip, unless the command's name will do.
    std::string_view content = {};
    const char* picture = nullptr; // Unless that of the content or the command will do.
    // Null for a row that opens no particular app. An empty string does count as an app: it gets
    // the picture app_explorer, just as "gmail" gets app_gmail.
    const char* app = nullptr;
    Asks asks = Asks::NOTHING;
    bool ends_row = false;

    // Returns a changed copy, so a table row can be written as one constant expression. This also
    // overwrites `picture`, with null if `shown_as` is left out.
    constexpr Row asking(Asks what, const char* shown_as = nullptr) const {
        Row row = *this;
        row.asks = what;
        row.picture = shown_as;
        return row;
    }
    constexpr Row last() const {
        Row row = *this;
        row.ends_row = true;
        return row;
    }
};

// The name serves as both label and tooltip.
constexpr Row app(const char* name, const char* id) {
    return {.section = APPS, .look = Look::APPS, .command = "CmdOpenApp", .text = name, .app = id};
}

// In each section these follow the entries that the board's styles bring.
constexpr Row FIXED_ENTRIES[] = {
    {JUMP, Look::JUMP, "CmdJumpPrev"},
    {JUMP, Look::JUMP, "CmdJumpNext"},

    {MUSIC, Look::MUSIC, "CmdPlayMusic"},
    {MUSIC, Look::MUSIC, "CmdStopMusic"},
    {MUSIC, Look::MUSIC, "CmdPauseMusic"},
    {MUSIC, Look::MUSIC, "CmdResumeMusic"},
    {MUSIC, Look::MUSIC, "CmdMusicPrev"},
    Row{MUSIC, Look::MUSIC, "CmdMusicNext"}.last(),
    {MUSIC, Look::MUSIC, "CmdMusicVolumeUp"},
    {MUSIC, Look::MUSIC, "CmdMusicVolumeDown"},
    {MUSIC, Look::MUSIC, "CmdVoiceVolumeUp"},
    {MUSIC, Look::MUSIC, "CmdVoiceVolumeDown"},

    {NOTES, Look::NOTES, "CmdSay", N_("Display saved notes"), "TextContentNotes"},
    Row{NOTES, Look::NOTE_ACTION, "CmdShowMoreNotes"}.last(),
    {NOTES, Look::NOTE_ACTION, "CmdSaveNote"},
    {NOTES, Look::NOTE_ACTION, "CmdDeleteNote"},
    {NOTES, Look::NOTE_ACTION, "CmdDeleteAllNotes"},

    app(N_("Explorer"), ""),
    app(N_("WhatsApp"), "whatsapp"),
    app(N_("Facebook"), "facebook"),
    app(N_("Instagram"), "instagram"),
    app(N_("Gmail"), "gmail"),
    app(N_("Google Meet"), "googlemeet"),
    app(N_("Calendar"), "calendar"),
    app(N_("Google Photos"), "googlephotos"),
    app(N_("Spotify"), "spotify"),
    app(N_("YouTube"), "youtube"),
    app(N_("YouTube Kids"), "youtubekids"),
    app(N_("TikTok"), "tiktok"),
    app(N_("Netflix"), "netflix"),
    app(N_("Messages"), "androidmessages"),
    app(N_("Messenger"), "messenger"),
    app(N_("Kindle"), "kindle"),
    app(N_("Audible"), "audible"),
    app(N_("Translate"), "translate"),
    app(N_("Google Gemini"), "googlegemini"),
    app(N_("HTML Games"), "htmlgames"),
    app(N_("Memozor"), "memozorgames"),
    {APPS, Look::APPS, "CmdSendToApp"},

    {TEXT_PREDICT, Look::PREDICTION, "CmdSay", N_("Text prediction"), "TextContentTextPredict"},
    {TEXT_PREDICT, Look::MORE_WORDS, "CmdShowMoreTextPredict"},

    {ANSWERS, Look::ANSWERS, "", N_("Display saved answers"), "TextContentAnswers"},
    Row{ANSWERS, Look::ANSWER_ACTION, "CmdShowMoreAnswers"}.last(),
    Row{ANSWERS, Look::ANSWER_ACTION, "CmdSaveAnswer"}.asking(Asks::ANSWER),
    {ANSWERS, Look::ANSWER_ACTION, "CmdDeleteAllAnswers"},

    Row{OTHER, Look::IMAGE, "", N_("Image without any action")}.asking(Asks::IMAGE, "image"),
    Row{OTHER, Look::TEXT, "", N_("Text without any action")}.asking(Asks::TEXT, "text"),
    Row{OTHER, Look::CUSTOM, "", N_("Custom cell")}.asking(Asks::EVERYTHING).last(),
    {OTHER, Look::DATE_TIME, "", N_("Date/time"), "TextContentDateTime"},
    Row{OTHER, Look::COPY, "CmdCopyToClipboard", N_("Copy to clipboard")}.last(),
    {OTHER, Look::CALIBRATE, "CmdGazeCalib", N_("Gaze calibration")},
    {OTHER, Look::PAUSE, "CmdGazePause", N_("Pause gaze")},
};

// What becomes of a style that is bound to a class: an entry of its own, the look of fixed entries, or both.
struct Role {
    // Compared with the style's command type and with its text content type.
    std::string_view type_name;
    // Empty if the style gets no entry of its own and only lends its look.
    std::optional<DlgInsertCellSection> section;
    std::optional<Look> look = {};
    Asks asks = Asks::NOTHING;
    bool ends_row = false;
};

// The first that fits counts.
constexpr Role ROLES[] = {
    {"CmdReadBar", SAY},
    {"CmdClearBar", SAY},
    {"CmdBackspaceBar", SAY},
    {"TextContentTextPredict", {}, Look::PREDICTION},
    {"CmdType", SAY, Look::LETTERS, Asks::LETTERS, true},
    {"CmdJump", JUMP, Look::JUMP, Asks::PAGE},
    {"CmdJumpBack", JUMP},
    {"CmdJumpHome", JUMP, {}, Asks::NOTHING, true},
    {"CmdPlayMusic", {}, Look::MUSIC},
    {"TextContentNotes", {}, Look::NOTES},
    {"CmdSaveNote", {}, Look::NOTE_ACTION},
    {"CmdOpenApp", {}, Look::APPS},
    {"TextContentAnswers", {}, Look::ANSWERS},
    {"CmdSaveAnswer", {}, Look::ANSWER_ACTION},
    {"CmdSay", SAY, {}, Asks::MESSAGE},
};

// The order of ROLES decides, not which of the two types matches. A style with CmdSay and
// TextContentNotes meets the role for notes before the one for CmdSay, which stands last, so it
// lends its look to the notes and is not offered as a message.
Role role_of(const CellStyle& style) {
    for (const Role& role : ROLES)
        if (role.type_name == style.command_type() || role.type_name == style.text_content_type())
            return role;
    // A style that fits no role is still offered, but no fixed entry takes its look.
    return {"", OTHER};
}

// Makes a style's own entry, captioned with the style's name. The caller must check that the role
// has a section, since it is dereferenced here. A style that yields no command gets an empty
// tooltip.
CatalogueEntry entry_of(const StylePtr& style, const Role& role) {
    const auto cell = std::make_shared<Cell>();
    const auto command = cell->reset_to_style(style, true);
    cell->set_fixed_text(style->display_name);
    const char* tooltip = command ? _(command->type().name) : "";
    return {*role.section, role.asks, cell, style->display_name, tooltip, cell->picture, role.ends_row};
}

// Makes the entry for a row of the table. Content goes before the command in choosing label and
// picture, even if the cell has both: the row for saved notes has CmdSay, but is shown with the
// picture of TextContentNotes.
CatalogueEntry entry_of(const StylePtr& style, const Row& row) {
    CatalogueEntry entry{row.section, row.asks, std::make_shared<Cell>(), style->display_name};
    Cell& cell = *entry.cell;
    // This relies on the order of Look. From MORE_WORDS on, the styles come from complete_looks
    // and are not among the board's, so the cell has to carry them as custom styles.
    if (row.look >= Look::MORE_WORDS)
        cell.use_custom_style(style);
    else
        cell.style = style;

    const auto command = Registry<Command>::create(row.command);
    if (command)
        cell.add_command(command);

    if (const auto content = Registry<TextContent>::create(row.content)) {
        cell.text_content = content;
        // Only the entry gets this picture; the cell's own is not set here.
        entry.picture = content->type().picture();
        // The name of a style that only stands in would mislead.
        if (style->text_content_type() != row.content)
            entry.label = _(content->type().name);
    } else if (command) {
        // Only rows made by app() have `app` set, and their command is CmdOpenApp, as the cast
        // requires.
        if (row.app)
            static_cast<CmdOpenApp&>(*command).app = std::string(row.app);
        entry.label = _(row.app ? row.text : command->type().default_cell_text);
        entry.picture = row.app ? Picture::from_data_symbol(std::string("app_") + (*row.app ? row.app : "explorer"))
                                : command->type().picture();
        cell.set_fixed_text(entry.label);
        cell.picture = entry.picture;
    } else if (row.picture) {
        // Reached by the plain image and text rows, which have neither content nor command. The
        // custom cell has no picture to name, so its entry stays without one. All three keep the
        // style's name as their label.
        entry.picture = Picture::from_data_symbol(row.picture);
    }
    entry.tooltip = _(row.text ? row.text : command->type().name);
    entry.ends_row = row.ends_row;
    return entry;
}

// Without a style for the actions on notes or on answers, those are not offered.
void complete_looks(std::map<Look, StylePtr>& looks, const StylePtr& default_style) {
    // try_emplace leaves alone what the board's own styles have already filled.
    for (const Look look : {Look::LETTERS, Look::JUMP, Look::MUSIC, Look::PREDICTION, Look::NOTES, Look::ANSWERS})
        looks.try_emplace(look, default_style);
    // Must follow the loop, which makes sure that LETTERS is present. Apps without a style of
    // their own thus look like letters, or like the default style if the board has no letters
    // either.
    looks.try_emplace(Look::APPS, looks[Look::LETTERS]);

    // Stores a copy under `look` and returns it for further changes, so the style it is made from
    // stays as it is.
    const auto make = [&](Look look, const char* name, const CellStyle& from = CellStyle()) -> CellStyle& {
        CellStyle& style = *(looks[look] = copy_of(from, false));
        style.name = std::string(i18n_english(name));
        style.display_name = std::string(_(name));
        return style;
    };
    const auto make_bare = [&](Look look, const char* name, UtilAnchor text_pos) -> CellStyle& {
        CellStyle& style = make(look, name);
        style.outline_thickness = 0;
        style.outline_color = style.bg_color = Color::grey(1, 0);
        style.text_pos = text_pos;
        return style;
    };

    CellStyle& more = make(Look::MORE_WORDS, N_("Show more text prediction"), *looks[Look::PREDICTION]);
    // The copy would otherwise remain bound to the prediction's content, whereas this cell holds
    // only a command.
    more.text_content_type = CellStyle().text_content_type;
    more.command_type = std::string("CmdShowMoreTextPredict");
    more.text_pos = UtilAnchor::BOTTOM_CENTER;

    make_bare(Look::IMAGE, N_("Image"), UtilAnchor::HIDE);
    CellStyle& text = make_bare(Look::TEXT, N_("Text"), UtilAnchor::MIDDLE_CENTER);
    text.text_font_family = default_style->text_font_family;
    text.text_font_style = default_style->text_font_style;
    text.text_font_size = 100;

    make(Look::CUSTOM, NC_("cell", "Custom"));
    CellStyle& date_time = make(Look::DATE_TIME, N_("Date/time"), *looks[Look::LETTERS]);
    date_time.text_font_size = date_time.text_font_size / 2;

    for (const auto& [look, name] :
         {std::pair{Look::COPY, N_("Copy")}, {Look::CALIBRATE, N_("Calibrate")}, {Look::PAUSE, N_("Pause")}}) {
        CellStyle& plain = make(look, name);
        // An outline in the background's colour does not stand out.
        plain.outline_color = plain.bg_color;
    }
}

} // namespace

const EnumTable<DlgInsertCellSection>& enum_table(DlgInsertCellSection) {
    static const EnumTable<DlgInsertCellSection> table{
        SAY,
        {
            {SAY, "say", N_("Say something")},
            {JUMP, "jump", N_("Jump to a page")},
            {MUSIC, "music", N_("Music")},
            {NOTES, "notes", N_("Notes")},
            {APPS, "apps", N_("Applications")},
            {TEXT_PREDICT, "text_predict", N_("Prediction")},
            {ANSWERS, "answers", N_("Answers")},
            {OTHER, "other", NC_("kinds of cell", "Other")},
        },
    };
    return table;
}

std::vector<CatalogueEntry> catalogue_entries(const CellStyleList& styles, I18nLang language) {
    std::vector<CatalogueEntry> entries;
    std::map<Look, StylePtr> looks;
    int n_messages = 0;
    for (const StylePtr& style : styles.cell_styles()) {
        const Role role = role_of(*style);
        // If several styles have the same look, the last one counts.
        if (role.look)
            looks[*role.look] = style;
        // n_messages is also the place for the next message: if the styles bring message A,
        // another entry C and message B, the vector goes from A, C to A, B, C. The second and
        // later messages name their style in the tooltip.
        if (role.asks == Asks::MESSAGE) {
            // The messages stand first, and differ only in their styles.
            CatalogueEntry& entry = *entries.insert(entries.begin() + n_messages, entry_of(style, role));
            if (++n_messages > 1)
                entry.tooltip += string_printf(" (%s %s)", _("style"), entry.label.c_str());
        } else if (role.section) {
            entries.push_back(entry_of(style, role));
        }
    }

    complete_looks(looks, styles.default_style());
    // NOTE_ACTION and ANSWER_ACTION are the looks that may still be absent here. Without the
    // check, looks[row.look] would insert a null style, which entry_of dereferences.
    for (const Row& row : FIXED_ENTRIES)
        if (looks.contains(row.look))
            entries.push_back(entry_of(looks[row.look], row));

    for (CatalogueEntry& entry : entries) {
        entry.cell->disabled = false;
        // Null for cells whose content is not a fixed text, such as the saved notes; these have no
        // language to set here.
        if (FixedText* fixed = entry.cell->fixed_text())
            fixed->lang = language;
    }
    return entries;
}

} // namespace koralu
