/*
 * Checks the catalogue of ready-made cells, mostly by inserting its entries directly and once
 * through the dialog that shows them. An entry is looked up for the board's current style,
 * inserted at the top left cell with scripted answers to whatever it asks, and judged by the cell
 * that results. Whatever was asked on the way, the insertion has to be one undoable step. Tests
 * that insert repeatedly reuse that same cell, so the order of insertions matches the order of the
 * answers.
 */
#include "commands/apps.h"
#include "commands/jump.h"
#include "commands/message.h"
#include "dialogs/editor/insert-cell.h"
#include "editor-rig.h"
#include "pickers/symbol-picker.h"
#include "support/symbol-fixture.h"

namespace koralu::test {
namespace {

using Asks = CatalogueEntry::Asks;
using Section = DlgInsertCellSection;

struct InsertCell : EditorRig {
    InsertCell() { load_and_wait(player.symbol_libs); }

    // Replaces the whole board, so references to cells taken earlier must not be used afterwards.
    // A preset that does not load gives a board with default settings, without failing the test.
    void use_style(const std::string& preset) {
        const auto style = std::make_shared<BoardStyle>();
        if (!style->load({preset, true}))
            style->set_defaults();
        player.new_board(style);
    }
    // Looks the cell up on each call, because use_style() changes the board beneath it.
    Cell& place() { return *player.page().cell_at(0, 0); }
    std::vector<CatalogueEntry> entries() {
        return catalogue_entries(player.board().style->cell_style_list, I18nLang::ES);
    }
    // Inserts the first entry with this label; an unknown label fails the test instead of passing
    // unnoticed. The label is compared exactly.
    void insert(const std::string& label) {
        for (const CatalogueEntry& entry : entries())
            if (entry.label == label)
                return insert_catalogue_entry(player, nullptr, entry, place());
        FAIL() << "No entry is called " << label;
    }
    // Throws if the cell has no command or its first one is of another kind, which ends the test
    // with a failure.
    template <class Kind> Kind& command() { return dynamic_cast<Kind&>(*place().commands().at(0)); }
};

TEST_F(InsertCell, EveryEntryMakesItsCellInEveryStyleAndOneUndoEmptiesIt) {
    Texts styles{"none"};
    for (const auto& preset : enum_rows<BoardStylePreset>())
        styles.push_back(preset.code);

    for (const std::string& style : styles) {
        use_style(style);
        // Taken after the style is set, as each style has a board of its own to return to.
        const std::string empty = keys_of(player.board());
        for (const CatalogueEntry& entry : entries()) {
            SCOPED_TRACE(style + ": " + entry.label);
            // Answers any of the dialogs: it fills in the entry if there is one, and accepts.
            const auto answer = [&](Gtk::Dialog& dialog) {
                if (auto* text = try_find<UiEntry>(dialog))
                    text->set_text("apple");
                dialog.response(UiDialog::OK);
            };
            // Stays empty for entries that ask nothing, so no answers are prepared for them.
            std::optional<DialogAnswers> answers;
            // Entries that ask for everything get Escape, and the cell must be there all the same.
            // Both branches need one type, hence the explicit Step.
            if (entry.asks != Asks::NOTHING)
                answers.emplace(std::initializer_list<DialogAnswers::Step>{
                    entry.asks == Asks::EVERYTHING ? send("key Escape") : DialogAnswers::Step(answer)});
            insert_catalogue_entry(player, nullptr, entry, place());

            EXPECT_FALSE(place().disabled());
            // Holds in both directions: this entry predicts text, and no other does.
            EXPECT_EQ(place().content_kind() == ContentKind::TEXT_PREDICT, entry.tooltip == "Text prediction");
            EXPECT_EQ(place().style()->name(), entry.cell->style()->name());
            EXPECT_TRUE(place().has_commands() || entry.section == Section::OTHER || entry.label == "Answers");
            EXPECT_TRUE(!entry.picture || file_exists(entry.picture->media().file));
            EXPECT_EQ(undo_all(), Texts{"insert cell"});
            // Also makes sure that the next entry starts from an empty place.
            EXPECT_EQ(keys_of(player.board()), empty);
        }
    }
}

TEST_F(InsertCell, EntriesThatShareTheDefaultStyleStillMakeTheirOwnCells) {
    use_style("none");
    const std::array<std::string, 4> cases[] = {
        // label, command, content, caption
        {"Stop", "CmdStopMusic", "TextContentStatic", "Stop"},
        {"Previous", "CmdJumpPrev", "TextContentStatic", "Previous"},
        {"Read", "CmdReadBar", "TextContentStatic", "Read"},
        {"Notes", "CmdSay", "TextContentNotes", "Note"},
        {"Text prediction", "CmdSay", "TextContentTextPredict", "Prediction"},
        {"Memozor", "CmdOpenApp", "TextContentStatic", "Memozor"},
    };
    // Each insertion replaces the cell of the case before, without an undo in between. Comparing
    // whole rows shows all four values when one is wrong.
    for (const auto& made : cases) {
        insert(made[0]);
        EXPECT_EQ((std::array<std::string, 4>{made[0], command<Command>().type().type_name,
                                              place().text_content()->type().type_name, place().text}),
                  made);
    }
    // Relies on the last case above, whose cell is still in place.
    EXPECT_EQ(command<CmdOpenApp>().app(), "memozorgames");
}

TEST_F(InsertCell, TheCatalogueShowsEverySectionAndClosingItChangesNothing) {
    for (const char* style : {"none", "aac", "high_contrast"}) {
        use_style(style);
        DialogAnswers answers{work([&](Gtk::Dialog& dialog) {
            // The focus tells which entry is offered first when the catalogue opens.
            EXPECT_EQ(text_of(*dialog.get_focus()), "Say a message or play a sound");
            for (const auto& section : enum_rows<Section>()) {
                test::choose(dialog, _(section.label));
                EXPECT_TRUE(try_find<Gtk::Button>(dialog));
                screenshot(dialog, string_printf("insert-%s-%s", style, section.code));
            }
        })};
        dlg_insert_cell(player, nullptr, place());
        // The place was disabled before the dialog opened, and looking through the sections must
        // not change that.
        EXPECT_TRUE(place().disabled() && !player.board().modified());
    }
}

TEST_F(InsertCell, AMessageGetsTheBestSymbolAndTheGrammarOfItsStyle) {
    // One answer for each insertion below. The first picks no symbol and still gets a picture; the
    // second chooses item 0, which means none.
    DialogAnswers answers{[](Gtk::Dialog& dialog) {
                              EXPECT_FALSE(find(dialog, "OK").is_sensitive());
                              find<UiEntry>(dialog).set_text("eat");
                              screenshot(dialog, "quick-say");
                              xdotool("key Return");
                          },
                          [](Gtk::Dialog& dialog) {
                              find<UiEntry>(dialog).set_text("We");
                              find<UiSymbolPicker>(dialog).select_item(0);
                              click(dialog, "OK");
                          },
                          enter("ch")};
    insert("Verbs");
    EXPECT_TRUE(place().picture());
    EXPECT_EQ(place().fixed_text()->grammar_category(), ConjugationGrammarCategory::VERB);
    EXPECT_EQ(place().fixed_text()->lang(), I18nLang::ES);

    insert("People");
    EXPECT_FALSE(place().picture());
    EXPECT_EQ(place().fixed_text()->noun_number(), ConjugationNumber::PLURAL);

    insert("Letters");
    EXPECT_FALSE(place().picture());
    EXPECT_EQ(command<CmdType>().letters(), "ch");
}

// The grammar dialog opens from within the dialog of the message, so each "accept" runs in the
// middle of the step before it. Accepting the grammar and then cancelling the message must leave
// neither a cell nor an undo step.
TEST_F(InsertCell, TheGrammarOfAMessageIsOnlyPartOfTheStepThatInsertsIt) {
    const auto grammar_and = [](const char* answer) {
        return [=](Gtk::Dialog& dialog) {
            find<UiEntry>(dialog).set_text("eat");
            find<UiLabelButton>(dialog).clicked();
            click(dialog, answer);
        };
    };
    const auto accept = [](Gtk::Dialog& grammar) { click(grammar, "OK"); };
    DialogAnswers answers{grammar_and("Cancel"), accept, grammar_and("OK"), accept};
    insert("Verbs");
    EXPECT_TRUE(place().disabled());
    EXPECT_FALSE(player.undo.next_undo() || player.board().modified());
    insert("Verbs");
    // The grammar does not show up as a step beside the insertion.
    EXPECT_EQ(undo_all(), Texts{"insert cell"});
}

TEST_F(InsertCell, APageAddedForAJumpStaysAndIsNotLostUnsaved) {
    const auto add_page_and = [](const char* button) {
        return [=](Gtk::Dialog& dialog) {
            click(dialog, "New page...");
            screenshot(dialog, "quick-jump");
            click(dialog, button);
        };
    };
    // Each name is entered while the click on "New page..." is still running; the button that
    // follows then decides about the jump, not about the page.
    DialogAnswers answers{add_page_and("Cancel"), enter("Drinks"), add_page_and("OK"), enter("Food")};
    insert("Jump");
    // Cancelling leaves the cell empty, but the page "Drinks" exists, so the board must count as
    // modified.
    EXPECT_TRUE(place().disabled() && player.board().modified());
    EXPECT_TRUE(player.board().page_list.page_from_name("Drinks"));

    insert("Jump");
    // The page just added is already the chosen target, and gives the cell its text.
    EXPECT_EQ(place().text(), "Food");
    EXPECT_EQ(command<CmdJump>().page_index(), player.board().page_list.page_from_name("Food")->index);
}

} // namespace
} // namespace koralu::test
