/*
 * Works the preferences dialog as a user would and compares sets of preferences key by key. The
 * player holds the live preferences, the pages edit a draft, and saved reads back the user's file,
 * so a test can tell what Cancel dropped and what OK kept. The steps that answer the dialogs are
 * prepared before a dialog opens, in the order in which the dialogs will ask. Some tests build a
 * part directly instead, such as the pages, the voice box, the word list or the calibration.
 */
#include "bar/notes.h"
#include "dialogs/options/config-gaze-calibration.h"
#include "dialogs/options/key-names.h"
#include "dialogs/options/preference-pages.h"
#include "dialogs/options/preferences.h"
#include "dialogs/options/user-words.h"
#include "dialogs/options/voice-box.h"
#include "language/dictionary.h"
#include "native/ubrix.h"
#include "options-rig.h"
#include "pickers/color-view.h"
#include "player/gaze-control.h"
#include "support/symbol-fixture.h"
#include "symbols/builders/symbol-set.h"

#include <set>

namespace koralu::test {
namespace {

using Keys = std::set<std::string>;

// Goes through each_field, so a field that is added there takes part without a change here. An
// empty result means that the two are equal in every field it lists.
Keys keys_that_differ(const Preferences& one, const Preferences& other) {
    Keys keys;
    Preferences::each_field([&](FieldKey name, auto field) {
        if ((one.*field)() != (other.*field)())
            keys.insert(name.key);
    });
    return keys;
}

// Gives a control another value. False for a widget that is none, or has only the one.
bool change(Gtk::Widget& widget) {
    // Radio buttons are check buttons too. Clicking one that is already active leaves it active,
    // so the function then returns false.
    if (auto* toggle = dynamic_cast<Gtk::CheckButton*>(&widget)) {
        const bool before = toggle->get_active();
        toggle->clicked();
        return toggle->get_active() != before;
    }
    if (auto* scale = dynamic_cast<UiHScale*>(&widget)) {
        const auto range = scale->get_adjustment();
        // Goes to an end of the range, and to the other one if it is already at the lower: from 0
        // to 10, a value of 3 becomes 0, and 0 becomes 10.
        scale->set_value(scale->get_value() == range->get_lower() ? range->get_upper() : range->get_lower());
    } else if (auto* combo = dynamic_cast<UiComboBox*>(&widget); combo && combo->rows().size() > 1)
        combo->selected = (combo->selected + 1) % int(combo->rows().size());
    else if (auto* color = dynamic_cast<UiColorView*>(&widget))
        color->swatch = Swatch{Color::rgb(0x123456)};
    else
        return false;
    return true;
}

// On show or not.
void visit_all(Gtk::Widget& widget, const std::function<void(Gtk::Widget&)>& visit) {
    // Visits a widget before its children. A combo box is not entered, because it is the control
    // itself and its inner widgets are not to be changed on their own.
    visit(widget);
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget); container && !dynamic_cast<UiComboBox*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            visit_all(*child, visit);
}

struct PreferencesDialog : EditorRig {
    // A reference to the player's own object: what a test sets here is what the dialog starts
    // from, and what OK changes is seen here.
    Preferences& live = player.preferences;
    const Path words_file = profile_filename("User", "dictionary");

    // Loads the file into a copy, so that looking at what was saved leaves the live preferences
    // alone.
    Preferences saved() const {
        Preferences read = live;
        read.load_from_file(player.users.active_user_name());
        return read;
    }
    // The answers must exist before the dialog opens, since the call returns only when the dialog
    // has closed.
    void run(std::initializer_list<DialogAnswers::Step> steps) {
        DialogAnswers answers(steps);
        dlg_preferences(player, nullptr);
    }
};

// Emits what the Enter key would, without keyboard focus. A message that this brings up has to be
// answered by the next step of the test.
void add_word(Gtk::Dialog& dialog, const std::string& word) {
    find<UiEntry>(dialog).set_text(word);
    find<UiEntry>(dialog).activate();
}

// Fills the pages straight into a bare dialog, changes one control after another and looks at
// which key of the draft followed. A control that edits two keys, or none, fails at once; a key
// without a control is left over at the end.
TEST_F(PreferencesDialog, EachControlEditsOneKeyAndOnlyTheseKeysNeedADialog) {
    // The draft and the words are declared before the dialog and so outlive it, as the controls on
    // its pages work on them.
    Preferences draft = live;
    UserWords words(words_file);
    UiDialog dialog(nullptr, "");
    fill_communication_page(dialog.content, draft, player);
    fill_access_page(dialog.content, draft, player);
    fill_scanning_page(dialog.content, draft, player);
    fill_appearance_page(dialog.content, draft);
    fill_multimedia_page(dialog.content, draft, player);
    fill_notes_page(dialog.content, draft, player, words);

    Keys unreached;
    Preferences::each_field([&](FieldKey name, auto) { unreached.insert(name.key); });
    visit_all(dialog, [&](Gtk::Widget& widget) {
        const Preferences before = draft;
        if (!change(widget))
            return;
        const Keys changed = keys_that_differ(before, draft);
        ASSERT_EQ(changed.size(), 1u) << text_of(widget);
        // The buttons of a radio group share one key, so a later one finds it already erased. For
        // other controls that would mean two of them edit the same key.
        EXPECT_TRUE(unreached.erase(*changed.begin()) || dynamic_cast<Gtk::RadioButton*>(&widget)) << *changed.begin();
    });
    // The calibration and the keys to press have dialogs of their own, which this walk does not
    // open.
    std::erase_if(unreached,
                  [](const auto& key) { return key.starts_with("gaze_calib_") || key.starts_with("keybd_"); });
    // A new preference that no control edits turns up here and fails the test. The voice's engine
    // is in the list because moving one row on in the voice box stays within the same engine.
    EXPECT_EQ(unreached,
              (Keys{"voice_source", "joystick_guid", "scan_feedback_sound_filename", "libraries", "music_folder"}));
}

// Every control of every page, shown or not. A radio group gets its first value that it did not have.
void change_all(Gtk::Dialog& dialog) {
    // Remembers which radio groups were dealt with. GTK keeps one list for a group, so whichever
    // member is met first, the last node is the same and identifies it.
    std::set<GSList*> groups_done;
    visit_all(dialog, [&](Gtk::Widget& widget) {
        auto* radio = dynamic_cast<Gtk::RadioButton*>(&widget);
        if (!radio)
            return void(change(widget));
        GSList* group = gtk_radio_button_get_group(radio->gobj());
        if (!groups_done.insert(g_slist_last(group)).second)
            return;
        // GTK puts new members at the front of its list. Inserting each at the front again
        // restores the order in which the buttons were made.
        std::vector<GtkToggleButton*> members;
        for (GSList* member = group; member; member = member->next)
            members.insert(members.begin(), GTK_TOGGLE_BUTTON(member->data));
        // With the first button active this clicks the second; with another one active it clicks
        // the first. A group without an inactive button is left alone.
        if (const auto other = std::ranges::find(members, false, gtk_toggle_button_get_active); other != members.end())
            gtk_button_clicked(GTK_BUTTON(*other));
    });
    // The next voice is one of the same engine.
    auto& voices = find<VoiceBox>(dialog);
    // The last row belongs to the other engine, so the voice's source changes along with its name.
    voices.selected = int(voices.rows().size()) - 1;
}

TEST_F(PreferencesDialog, CancelTakesBackEveryControlAndOkKeepsEach) {
    const Preferences before = live;
    run({[](Gtk::Dialog& dialog) {
        change_all(dialog);
        click(dialog, "Cancel");
    }});
    EXPECT_EQ(keys_that_differ(before, live), Keys{});
    // Cancel must not even create the file.
    EXPECT_FALSE(file_exists(preferences_filename("User")));

    run({[](Gtk::Dialog& dialog) {
        change_all(dialog);
        click(dialog, "OK");
    }});
    const Keys changed = keys_that_differ(before, live);
    Keys kept;
    // Collects the keys that kept their value although every control was changed. It is the list
    // from the test before without voice_source, which the choice of the last voice does change.
    Preferences::each_field([&](FieldKey name, auto) {
        const std::string key = name.key;
        if (!changed.contains(key) && !key.starts_with("gaze_calib_") && !key.starts_with("keybd_"))
            kept.insert(key);
    });
    EXPECT_EQ(kept, (Keys{"joystick_guid", "scan_feedback_sound_filename", "libraries", "music_folder"}));
    EXPECT_EQ(keys_that_differ(saved(), live), Keys{});
    // What the player holds apart from the preferences follows them at once.
    EXPECT_EQ(player.ubrix.enabled(), live.access_ubrix_enabled());
}

TEST_F(PreferencesDialog, OnlyOkKeepsAnything) {
    live.joystick_guid = std::string("{UNPLUGGED}");
    live.music_volume = 5;
    const Preferences before = live;
    // "Use defaults" asks first, and the second step answers that question while the first is
    // still at work. Cancel then has to undo both the defaults and the mode.
    run({[](Gtk::Dialog& dialog) {
             click(dialog, "Use defaults");
             click(dialog, "Text only");
             click(dialog, "Cancel");
         },
         press("Yes")});
    EXPECT_EQ(keys_that_differ(before, live), Keys{});
    EXPECT_FALSE(file_exists(preferences_filename("User")));

    // Two keys change below, but the listeners are to be told once.
    int announced = 0;
    live.changed.connect([&] { ++announced; });
    run({on_page("Access",
                 [](Gtk::Dialog& dialog) {
                     // Navigation has no Mouse tab. "Capture" then opens a dialog that waits for a
                     // key, which the last step sends, and the label is looked for after that has
                     // closed.
                     click(dialog, "Navigation");
                     EXPECT_FALSE(try_find<UiNotebookTab>(dialog, "Mouse"));
                     click(dialog, "Capture");
                     find<UiLabel>(dialog, "W");
                 }),
         send("key w")});
    // The joystick that is unplugged for now is still the user's.
    EXPECT_EQ(keys_that_differ(before, live), (Keys{"access_mode", "keybd_nav_up_key"}));
    EXPECT_EQ(keys_that_differ(saved(), live), Keys{});
    EXPECT_EQ(announced, 1);
}

TEST_F(PreferencesDialog, TheWheelScrollsThePageAndEditsNothing) {
    const Preferences before = live;
    run({on_page("Communication", [](Gtk::Dialog& dialog) {
        const auto page = find<UiScrolledWindow>(dialog).get_vadjustment();
        for (Gtk::Widget* control :
             std::initializer_list<Gtk::Widget*>{&find<UiHScale>(dialog), &find<VoiceBox>(dialog)}) {
            // Button 5 is the wheel turned down in X. The pointer is on the control, which would
            // take the turn for itself if it were not passed on to the page.
            xdotool(move_to(*control) + "click 5");
            EXPECT_TRUE(run_until([&] { return page->get_value() > 0; }));
            // Back to the top, so that the second control is in its place again and its turn of
            // the wheel can be told from the first.
            page->set_value(0);
            run_for(100ms);
        }
    })});
    EXPECT_EQ(keys_that_differ(before, live), Keys{});
}

TEST_F(PreferencesDialog, AFailedSaveIsToldAndHoldsForThisRun) {
    // A folder in the file's place makes writing fail for any user, even root, whom access rights
    // would not stop.
    ASSERT_TRUE(make_folder(preferences_filename("User")));
    run({on_page("Communication", press("Direct")),
         read_and("Could not create " + preferences_filename("User").string())});
    // The choice is in force although it could not be saved.
    EXPECT_EQ(live.comm_mode(), PreferencesCommMode::DIRECT);
}

TEST_F(PreferencesDialog, AVoiceIsItsEngineAndNameAndOutlastsASlowListing) {
    auto& system = dynamic_cast<FakeSpeechEngine&>(player.sapi);
    // An engine that has not listed its voices yet. The chosen voice still has to be shown.
    system.voices = Texts{};
    Preferences draft = live;
    draft.voice_source = PreferencesVoiceSource::SAPI;
    draft.voice_name = std::string("Second");
    draft.voice_rate = 3;
    VoiceBox box(draft, player.baratinoo, system);
    // Rows 0 and 1 are the other engine's voices, so the chosen one stands in row 2 for now. Once
    // First and Second are listed they take rows 2 and 3, and the selection has to move to 3.
    EXPECT_EQ(box.selected(), 2);

    system.voices = Texts{"First", "Second"};
    EXPECT_TRUE(run_until([&] { return box.selected() == 3; }));
    box.try_out("a [b");
    // Joins the text and the voice it was spoken with: the bracket is doubled by the escaping, and
    // "Second" follows directly.
    EXPECT_EQ(system.spoken.at(0).markup + system.spoken.at(0).voice, "a [[bSecond");
    EXPECT_EQ(system.rate, 3);
    // Trying out a voice must not leave the engine set to it.
    EXPECT_EQ(system.voice(), "First");

    // The box has to follow a draft that changes behind its back, here back to the first row.
    draft.set_default_values();
    EXPECT_TRUE(run_until([&] { return box.selected() == 0; }));
    EXPECT_EQ(keys_that_differ(draft, live), Keys{});
}

TEST_F(PreferencesDialog, AVoiceThatIsNotListedStaysTheUsersAndSaysSo) {
    // A name that is set but missing is shown as not installed, whereas an empty name stands for
    // the engine's default.
    const std::tuple<PreferencesVoiceSource, const char*, const char*> cases[] = {
        {PreferencesVoiceSource::BARATINOO, "Gone", "Gone (not installed)"},
        {PreferencesVoiceSource::SAPI, "Gone", "Gone (not installed)"},
        {PreferencesVoiceSource::SAPI, "", "Default voice"},
    };
    for (const auto& [source, name, shown] : cases) {
        Preferences draft = live;
        draft.voice_source = source;
        draft.voice_name = std::string(name);
        VoiceBox box(draft, player.baratinoo, player.sapi);
        // Time for the box to look at the voices again. Merely showing a missing voice must not
        // write another one into the draft, as the next checks tell.
        run_for(50ms);
        EXPECT_EQ(box.rows().at(box.selected).text, shown);
        EXPECT_EQ(std::tuple(draft.voice_source(), draft.voice_name()), std::tuple(source, std::string(name)));
        // A choice by the user, on the other hand, does replace the missing voice.
        box.selected = 1;
        EXPECT_EQ(draft.voice_name(), "Second");
    }
}

TEST_F(PreferencesDialog, OkKeepsAVoiceThatIsNotListed) {
    live.voice_name = std::string("Gone");
    live.voice_rate = 1;
    run({on_page("Communication", [](Gtk::Dialog& dialog) {
        const auto& voices = find<VoiceBox>(dialog);
        EXPECT_EQ(voices.rows().at(voices.selected).text, "Gone (not installed)");
        screenshot(dialog, "voice-missing");
        // Changes the rate and not the voice, so that OK has something to save while the missing
        // name has to come through unchanged.
        find<UiHScale>(dialog).set_value(2);
    })});
    EXPECT_EQ(saved().voice_name(), "Gone");
    EXPECT_EQ(saved().voice_rate(), 2);
}

TEST_F(PreferencesDialog, TheSwitchBoxSaysWhenItMayNotBeUsedAndHowToAllowIt) {
    switch_box->allow(false);
    switch_box->plug(true);
    ASSERT_TRUE(run_until([&] { return player.ubrix.not_allowed()(); }));
    run({on_page("Access", [&](Gtk::Dialog& dialog) {
        click(dialog, "Scanning");
        // The pages hold several notebooks. The tab is found by its title, and labels of another
        // type are passed over.
        for (UiNotebook* tabs : find_all<UiNotebook>(dialog))
            for (int page = 0; page < tabs->get_n_pages(); ++page)
                if (const auto* tab = dynamic_cast<UiNotebookTab*>(tabs->get_tab_label(*tabs->get_nth_page(page)));
                    tab && tab->title() == "Ubrix")
                    tabs->set_current_page(page);
        find<UiLabel>(dialog, "Ubrix is plugged in, but this user may not use it. The udev rule 70-koralu-ubrix.rules, "
                              "which Koralu's package installs, gives it to the group input: add the user to that "
                              "group, log in again, then plug Ubrix in again.");
        EXPECT_FALSE(find(dialog, "Configure").is_sensitive());
        screenshot(dialog, "ubrix-not-allowed");
        // The page stays open while access is granted, so its text has to change by itself.
        switch_box->allow(true);
        EXPECT_TRUE(run_until([&] { return try_find<UiLabel>(dialog, "Ubrix is connected and configured."); }));
    })});
}

// Its buttons stay where the finger or the pointer left them. Each mode shows other rows, whose labels are longer in
// some languages than in others.
TEST_F(PreferencesDialog, KeepsItsWidthInEveryAccessModeAndLanguage) {
    // The language is shared by the whole program. Restoring it here also covers a test that is
    // left early by a failure.
    const Finally restore([] { i18n_apply_language(I18nLang::EN); });
    for (const auto& language : enum_rows<I18nLang>()) {
        i18n_apply_language(language.value);
        run({[&](Gtk::Dialog& dialog) {
            run_for(50ms);
            // Measured before the Access page is shown, so opening that page must not widen the
            // dialog either.
            const int width = dialog.get_width();
            test::choose(dialog, _("Access"));
            // N_ just marks the words for translation; they are translated by _ at each use, as
            // the language changes with every round.
            for (const char* mode : {N_("Scanning"), N_("Navigation"), N_("Direct selection")}) {
                click(dialog, _(mode));
                run_for(50ms);
                EXPECT_EQ(dialog.get_width(), width) << language.code << ", " << mode;
            }
            click(dialog, _("Cancel"));
        }});
    }
}

// The program's own library tells its authors and licences in the interface language, whole on the page.
TEST_F(PreferencesDialog, TheSymbolsPageDescribesTheOwnLibraryInTheInterfaceLanguage) {
    load_and_wait(player.symbol_libs);
    // Fetched while the interface is English, as this text is the key under which the translations
    // are found.
    const std::string english = koralu_symbols_set().licence;
    const Finally restore([] { i18n_apply_language(I18nLang::EN); });
    for (const auto& language : enum_rows<I18nLang>()) {
        i18n_apply_language(language.value);
        const std::string shown = _(english.c_str());
        // In any other language the text has to differ, so a missing translation fails here.
        EXPECT_EQ(shown == english, language.value == I18nLang::EN) << language.code;
        run({on_page(
            _("Symbols"),
            [&](Gtk::Dialog& dialog) {
                UiTreeView& list = page_list(dialog);
                const std::vector<std::string> names = texts_of(list);
                // If the name is missing, find returns the end and the index equals the number of
                // rows, which the next check catches.
                list.selected = int(std::ranges::find(names, "Koralu") - names.begin());
                ASSERT_LT(list.selected, int(names.size()));
                run_for(50ms);
                auto& licence = find<UiLabel>(dialog, shown);
                // The page scrolls: at its end, the label has all the room that its wrapped lines take.
                auto* page = dynamic_cast<Gtk::ScrolledWindow*>(licence.get_ancestor(GTK_TYPE_SCROLLED_WINDOW));
                ASSERT_TRUE(page);
                page->get_vadjustment()->set_value(page->get_vadjustment()->get_upper());
                run_for(50ms);
                // GTK's measure takes the width with the margins.
                const int width = licence.get_allocated_width() + licence.get_margin_start() + licence.get_margin_end();
                // Asks how high the wrapped text has to be at the width it was given. A label with
                // less height than that would be cut off.
                int needed = 0, natural = 0;
                licence.get_preferred_height_for_width(width, needed, natural);
                EXPECT_GE(licence.get_allocated_height(), needed) << language.code;
                screenshot(dialog, std::string("preferences-symbols-") + language.code);
            },
            _("Cancel"))});
    }
}

// The access devices' tab on show, by its title.
UiNotebookTab* tab_of(UiNotebook& notebook, int page) {
    // A notebook without pages reports -1 as its current page, which gives null here. A tab whose
    // label is of another type gives null as well, so callers skip the notebooks that are not
    // about devices.
    return page < 0 ? nullptr : dynamic_cast<UiNotebookTab*>(notebook.get_tab_label(*notebook.get_nth_page(page)));
}
// Returns the title from the first notebook whose current tab is a UiNotebookTab, or an empty
// string if there is none.
std::string device_tab(Gtk::Dialog& dialog) {
    for (UiNotebook* notebook : find_all<UiNotebook>(dialog))
        if (const UiNotebookTab* tab = tab_of(*notebook, notebook->get_current_page()))
            return tab->title();
    return {};
}
void show_device_tab(Gtk::Dialog& dialog, const std::string& title) {
    for (UiNotebook* notebook : find_all<UiNotebook>(dialog))
        for (int page = 0; page < notebook->get_n_pages(); ++page)
            if (const UiNotebookTab* tab = tab_of(*notebook, page); tab && tab->title() == title)
                return notebook->set_current_page(page);
    // A title that is not found is a mistake in the test and must not pass for a tab that was
    // shown.
    throw std::runtime_error("No tab \"" + title + "\"");
}

TEST_F(PreferencesDialog, AccessOpensOnTheFirstTabOfTheModeInUseAndEachModeLeadsToItsFirst) {
    using enum PreferencesAccessMode;
    for (const auto& [mode, first] : {std::pair(DIRECT, "Mouse"), {SCANNING, "Mouse"}, {NAVIGATION, "Keyboard"}}) {
        live.access_mode = mode;
        run({on_page(
            "Access", [first = first](Gtk::Dialog& dialog) { EXPECT_EQ(device_tab(dialog), first); }, "Cancel")});
    }
    live.access_mode = DIRECT;
    run({on_page(
        "Access",
        [](Gtk::Dialog& dialog) {
            // The rows build on one another: each starts in the mode that the row before has left.
            // The last one clicks the mode already in use, so the Gaze tab stays instead of giving
            // way to Mouse.
            for (const auto& [tab, mode, first] : {std::tuple("Gaze", "Scanning", "Mouse"),
                                                   {"Mouse", "Navigation", "Keyboard"},
                                                   {"Joystick", "Direct selection", "Mouse"},
                                                   {"Gaze", "Direct selection", "Gaze"}}) {
                show_device_tab(dialog, tab);
                click(dialog, mode);
                run_for(50ms);
                EXPECT_EQ(device_tab(dialog), first) << tab << ", then " << mode;
            }
        },
        "Cancel")});
}

TEST_F(PreferencesDialog, NotesExportedByOneUserAreImportedByAnother) {
    const auto picture = Picture::from_file(util_resource_filename("user-images/default.png"), {100, 100});
    for (const char* text : {"hello", "goodbye"})
        ASSERT_TRUE(player.notes.add(NotesNote({NotesNoteToken{text, picture}})));
    // Export writes its file at once, so leaving with Cancel does not undo it. The name is picked
    // without an ending, and the file is later found as backup.knt.
    run({on_page("Notes and dictionary", press("Export"), "Cancel"), pick_file(scratch("backup"))});

    ASSERT_EQ(player.users.create_user("Ana"), UserResult::DONE);
    player.users.set_active_user("Ana");
    ASSERT_TRUE(util_set_file_contents(scratch("junk.knt"), "no notes"));
    const auto import_twice_and_delete_one = [](Gtk::Dialog& dialog) {
        // A new user has no notes, so there is nothing to export.
        EXPECT_FALSE(find(dialog, "Export").is_sensitive());
        click(dialog, "Import");
        click(dialog, "Import");
        screenshot(dialog, "notes");
        delete_row(page_list(dialog), 0);
        EXPECT_EQ(texts_of(page_list(dialog)), Texts{"goodbye"});
    };
    // The answers follow the clicks: the first import gets the junk file, a Yes and an error, the
    // second gets the exported file and a Yes, and the last Yes confirms the deletion.
    run({on_page("Notes and dictionary", import_twice_and_delete_one, "Cancel"), pick_file(scratch("junk.knt")),
         press("Yes"), read_and("Could not open"), pick_file(scratch("backup.knt")), press("Yes"), press("Yes")});
    // Reads the notes again from the file. One of the two is left although the dialog was
    // cancelled, because importing and deleting take effect at once.
    player.load_notes();
    EXPECT_EQ(player.notes.count(), 1);
    EXPECT_EQ(take_warnings(), std::vector{"Could not read all the notes in " + scratch("junk.knt").string()});
}

TEST_F(PreferencesDialog, AFailedExportOrDictionaryWriteNamesItsFile) {
    // The notes are listed from memory, but their file can no longer be copied.
    ASSERT_TRUE(player.notes.add(NotesNote({NotesNoteToken{"hello", {}}})));
    // With a folder in the place of the notes file, there is nothing that could be copied.
    ASSERT_TRUE(remove_path(player.notes.filename()) && make_folder(player.notes.filename()));
    ASSERT_TRUE(util_set_file_contents(scratch("backup.knt"), "old"));
    run({on_page("Notes and dictionary", press("Export"), "Cancel"), pick_file(scratch("backup")),
         read_and("backup.knt already exists", "Yes"), read_and("Could not create " + scratch("backup.knt").string())});
    // The user agreed to replace this file, but an export that fails must leave it as it was.
    EXPECT_EQ(read_file(scratch("backup.knt")), "old");

    ASSERT_TRUE(util_set_file_contents(words_file, "[user]\nold\n"));
    run({on_page("Notes and dictionary",
                 [this](Gtk::Dialog& dialog) {
                     add_word(dialog, "new");
                     // The words were read when the dialog opened; the file is swapped for a
                     // folder afterwards, so it is the writing on OK that fails.
                     ASSERT_TRUE(remove_path(words_file) && make_folder(words_file));
                 }),
         read_and("Could not create " + words_file.string())});
    for (const std::string& warning : take_warnings())
        EXPECT_EQ(warning, "Could not read all the notes in " + player.notes.filename().string());
}

TEST_F(PreferencesDialog, WordsAreWrittenOnOkAndPredictedAtOnce) {
    ASSERT_TRUE(util_set_file_contents(words_file, "[user]\nold\nxyzzy\n"));
    // Tries a word that is there in another case, a blank and a new word, and then deletes the
    // first row, "old". The first brings up a message, which the next step has to answer, and the
    // blank adds nothing.
    const auto edit = [](Gtk::Dialog& dialog) {
        for (const char* word : {"XYZZY", " ", "Xyzñu"})
            add_word(dialog, word);
        // The notes come first on this page, so the words are list 1.
        delete_row(page_list(dialog, 1), 0);
    };
    run({on_page("Notes and dictionary", edit, "Cancel"), read_and("'XYZZY' is already")});
    EXPECT_EQ(read_file(words_file), "[user]\nold\nxyzzy\n");
    run({on_page("Notes and dictionary", edit), press("OK")});
    EXPECT_EQ(read_file(words_file), "[user]\nxyzzy\nXyzñu\n");
    // The prediction has to know xyzzy and Xyzñu without a restart, whatever their case.
    EXPECT_TRUE(run_until([&] { return player.dictionary.search("xyz").size() == 2; }));
}

TEST_F(PreferencesDialog, ADictionaryThatCouldNotBeReadIsNotRewritten) {
    // A folder in the file's place makes the reading fail when the words are constructed.
    ASSERT_TRUE(make_folder(words_file));
    UserWords words(words_file);
    // Now a good file is there again. Writing the list, which knows nothing but "new", would
    // destroy the word in it.
    ASSERT_TRUE(remove_path(words_file) && util_set_file_contents(words_file, "[user]\nprecious\n"));
    words.add("new");
    DialogAnswers answers{read_and("Could not open")};
    words.save(nullptr);
    EXPECT_EQ(read_file(words_file), "[user]\nprecious\n");
}

TEST_F(PreferencesDialog, TheCalibrationOffersWhatItsTrackerCanAndLeavesItRunning) {
    using enum PreferencesEyeTracker;
    live.access_gaze_enabled = true;
    live.gaze_calib_sample_time = 5;
    for (const auto& [tracker, counts, has_look] :
         {std::tuple{EYE_TRIBE, "9 12 16 ", true}, {IRISBOND, "5 9 16 ", false}}) {
        live.gaze_tracker = tracker;
        player.gaze.update();
        // The numbers of points on offer are joined with a blank after each, hence the blank at
        // the end of the expected text. "Use defaults" followed by Cancel must leave the sample
        // time of 5 alone, which the last check of the test confirms.
        DialogAnswers answers{[&, counts = counts, has_look = has_look](Gtk::Dialog& dialog) {
            std::string offered;
            for (auto* radio : find_all<UiRadioButton>(dialog))
                offered += text_of(*radio) + " ";
            EXPECT_EQ(offered, counts);
            EXPECT_EQ(try_find(dialog, "(No image)") != nullptr, has_look);
            screenshot(dialog, std::string("calibration-") + (has_look ? "look" : "plain"));
            click(dialog, "Use defaults");
            click(dialog, "Cancel");
        }};
        dlg_config_gaze_calibration(player, nullptr);
    }

    DialogAnswers answers{work(press("16"), UiDialog::OK)};
    // Set if the tracker's manager reports a change. Saving a new number of points must not bring
    // one about.
    bool restarted = false;
    Connections watch;
    watch += player.gaze.manager().changed.connect([&] { restarted = true; });
    dlg_config_gaze_calibration(player, nullptr);
    EXPECT_FALSE(restarted);
    // Read from the file: the calibration dialog saves by itself, without an OK in the
    // preferences.
    EXPECT_EQ(saved().gaze_calib_n_points(), PreferencesCalibNPoints::N_16);
    EXPECT_EQ(saved().gaze_calib_sample_time(), 5);
}

TEST(KeyNames, ReadAsOnTheKeyboard) {
    // The two Enter keys have to be told apart, and 0, which stands for no key, gives an empty
    // name.
    const std::pair<unsigned, const char*> cases[] = {
        {GDK_KEY_Return, "Enter"}, {GDK_KEY_KP_Enter, "Numpad Enter"}, {GDK_KEY_dead_acute, "Acute"},
        {GDK_KEY_KP_0, "KP 0"},    {GDK_KEY_Page_Down, "Page Down"},   {0, ""}};
    for (const auto& [key, name] : cases)
        EXPECT_EQ(keyval_title_name(key), name);
}

} // namespace
} // namespace koralu::test
