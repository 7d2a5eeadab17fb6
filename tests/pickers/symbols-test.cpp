/*
 * Checks the strip, the table and the dialog for picking a symbol against a small library written
 * for each test. Every symbol has a colour of its own, so the colour of the picture handed back
 * tells which one was taken. Input goes through the real pointer and keyboard where focus,
 * scrolling or dragging matter, and the main loop must turn before its effect can be read.
 */
#include "pickers/pick-symbol.h"
#include "pickers/symbol-picker.h"
#include "pickers/symbol-table.h"
#include "support/pixels.h"
#include "support/symbol-fixture.h"
#include "support/widgets.h"

namespace koralu::test {
namespace {

// Forty dogs coloured from 0x100 on, and an árbol.
class SymbolPickers : public testing::Test {
protected:
    SymbolPickers() {
        std::vector symbols(40, named("dog"));
        // Makes one description far too long, for the test that the dialog does not widen.
        symbols[1].synonyms.assign(40, "hound");
        symbols.push_back({"", SymbolLibraryWordType::NOUN, "árbol", {"pino", "roble"}, "Plantas"});
        write_library("koralu", symbols, 0x100);
        load_and_wait(libraries);
    }

    // Gives -1 when no picture is picked, as after Cancel.
    int pick(const std::string& terms) { return colour_of(dlg_pick_symbol(nullptr, libraries, settings, terms)); }

    // Declared before the libraries, which are built from it; members are initialised in this
    // order.
    Property<SymbolLibraries::Names> order{{"koralu"}};
    SymbolLibraries libraries{order, scratch("symbols")};
    Settings settings;
};

TEST_F(SymbolPickers, TheStripOffersTheCurrentPictureTheBestSymbolsAndNone) {
    Gtk::Window window;
    UiSymbolPicker strip(libraries);
    window.add(strip);
    present(window);
    const auto offers = [&] {
        std::vector<int> colours;
        // Selecting a cell past the end does not take, so the selected number then differs from
        // the counter and the loop stops.
        for (int cell = 0; strip.select_item(cell), strip.selected_item() == cell; ++cell)
            colours.push_back(colour_of(strip.get_selected()));
        return colours;
    };

    strip.search("dog");
    EXPECT_EQ(offers(), (std::vector{-1, 0x100, 0x101, 0x102, 0x103}));
    strip.select_item(2);
    strip.set_current(strip.get_selected());
    EXPECT_EQ(strip.selected_item(), 0);
    strip.search("dog");
    // The current picture, 0x101, now leads and is not repeated among the four best, and the cell
    // for none, which led while nothing was current, moves to the end.
    EXPECT_EQ(offers(), (std::vector{0x101, 0x100, 0x102, 0x103, -1}));
    EXPECT_TRUE(run_until([&] { return pixel_at(screenshot(window, "symbol-strip"), 315, 45) == "000103FF"; }));

    std::string signals;
    strip.item_selected.connect([&] { signals += std::to_string(strip.selected_item()); });
    strip.activated.connect([&] { signals += "!"; });
    strip.search("arbol");
    // There are three cells now: the current picture, árbol and none. The click at 400 falls past
    // them and Left has nowhere to go, so neither signals. Right gives 1 and then 2, the other two
    // change nothing, and Return gives the first mark. The double click on cell 1 adds the rest.
    xdotool(move_to(strip, Point{400, 45}) + "click 1 key Left Right Right Right Return");
    xdotool(move_to(strip, Point{100, 45}) + "click --repeat 2 --delay 20 1");
    EXPECT_TRUE(run_until([&] { return signals == "12!1!"; })) << signals;
}

TEST_F(SymbolPickers, TheTableIsWalkedByKeysAndScrollsAlong) {
    // Rows hold eight cells: Down from 0 reaches 8, and Left from there wraps to 7. In the last
    // case Down goes 1, 9, 17, 25, 33 and then stays, since 41 is past the forty dogs.
    const std::pair<const char*, int> cases[] = {{"Left Up", 0x100},
                                                 {"Down Left", 0x107},
                                                 {"Down Left Right", 0x108},
                                                 {"Right Down Down Down Down Down", 0x121}};
    for (const auto& [keys, colour] : cases) {
        DialogAnswers answers{[&](Gtk::Dialog& dialog) {
            auto& table = find<UiSymbolTable>(dialog);
            const int width = dialog.get_width();
            xdotool(string_printf("key %s", keys));
            EXPECT_TRUE(run_until([&] { return table.selected_item() == colour - 0x100; })) << keys;
            const auto view = find<Gtk::ScrolledWindow>(dialog).get_vadjustment();
            EXPECT_LE(table.selected_area().y + 100, view->get_value() + view->get_page_size());
            table.select_item(1); // Its synonyms are far too long.
            run_for(100ms);
            EXPECT_EQ(view->get_value(), 0);
            EXPECT_EQ(dialog.get_width(), width);
            // Goes back to the cell that the keys had reached, so that Return takes it.
            table.select_item(colour - 0x100);
            xdotool("key Return");
        }};
        EXPECT_EQ(pick("dog"), colour);
    }
}

TEST_F(SymbolPickers, AClickTakesTheCellUnderItEvenInAScrolledTable) {
    DialogAnswers answers{[](Gtk::Dialog& dialog) {
        auto& table = find<UiSymbolTable>(dialog);
        // This point lies beside the cells, so the first stays selected.
        mouse_click(table, Point{727, 50});
        run_for(100ms);
        EXPECT_EQ(table.selected_item(), 0);
        find<UiEntry>(dialog).grab_focus();
        find<Gtk::ScrolledWindow>(dialog).get_vadjustment()->set_value(180);
        run_for(100ms);
        xdotool(move_to(table, Point{230, 320}) + "click --repeat 2 --delay 20 1");
    }};
    // Cell 26 is the third in the fourth row: 3 * 8 + 2.
    EXPECT_EQ(pick("dog"), 0x100 + 26);
}

TEST_F(SymbolPickers, TypingDescribesTheFirstHitAndNothingCannotBeConfirmed) {
    DialogAnswers answers{[](Gtk::Dialog& dialog) {
                              // The first two Returns must leave the dialog open, or the final l
                              // would have no entry to go to.
                              xdotool("key Return a r b o Return l");
                              EXPECT_TRUE(run_until([&] { return try_find(dialog, "Árbol (pino, roble)"); }));
                              find(dialog, "Noun. Category: Plantas. koralu");
                              screenshot(dialog, "pick-symbol");
                              xdotool("key Return");
                          },
                          [](Gtk::Dialog& dialog) {
                              // The main loop does not turn, so no picture has arrived.
                              find<UiEntry>(dialog).set_text("dog");
                              // Confirming this early must still give the first dog.
                              click(dialog, "OK");
                          },
                          press("Cancel")};
    EXPECT_EQ(pick(""), 0x100 + 40);
    EXPECT_EQ(pick(""), 0x100);
    EXPECT_EQ(pick("dog"), -1);
}

TEST_F(SymbolPickers, AFileWhoseNameIsTypedIsTaken) {
    put_file(scratch("photo.png"), plain_png(0xABCDEF));
    // The second answer is for the file chooser. Taking a file there also ends the picker, without
    // another OK.
    DialogAnswers answers{press("Load image from my computer"), [](Gtk::Dialog& dialog) {
                              run_for(500ms);
                              xdotool("type " + scratch("photo.png").string());
                              run_for(500ms); // Lets GTK complete the name, which runs the filter.
                              auto* open = dialog.get_widget_for_response(Gtk::RESPONSE_ACCEPT);
                              EXPECT_TRUE(run_until([&] { return open->is_sensitive(); }));
                              xdotool("key Return");
                          }};
    EXPECT_EQ(pick(""), 0xABCDEF);
}

TEST_F(SymbolPickers, TheFirstImageOfADropIsTaken) {
    put_file(scratch("notes.txt"), "no image");
    put_file(scratch("my photo.png"), plain_png(0xABCDEF, 700));

    std::vector<Glib::ustring> uris{"https://example.org/a.png", Glib::filename_to_uri(scratch("notes.txt"))};
    Gtk::Window source;
    Gtk::WindowGroup::create()->add_window(source); // Out of the modal dialog's reach.
    source.drag_source_set({Gtk::TargetEntry("text/uri-list")});
    // Reads the list anew at each drop, so the picture added between the two drops is seen.
    source.signal_drag_data_get().connect(
        [&](const Glib::RefPtr<Gdk::DragContext>&, Gtk::SelectionData& data, guint, guint) { data.set_uris(uris); });
    int drops = 0;
    source.signal_drag_end().connect([&](const Glib::RefPtr<Gdk::DragContext>&) { ++drops; });
    source.move(0, 0);
    present(source);

    const auto drop_on = [&](Gtk::Widget& target) {
        // The short move with the button held starts the drag, and the last one gives the target a
        // motion of its own. The loop turns after each step because the source window lives in
        // this process too.
        for (const std::string& input : {move_to(source) + "mousedown 1", move_to(source, Point{10, 10}),
                                         move_to(target, Point{50, 20}), move_to(target, Point{60, 20})}) {
            xdotool(input);
            run_for(100ms);
        }
        const int before = drops;
        xdotool("mouseup 1");
        EXPECT_TRUE(run_until([&] { return drops > before; }));
    };
    DialogAnswers answers{[&](Gtk::Dialog& dialog) {
        // Neither a web address nor a text file is taken, so the dialog stays open for the second
        // drop.
        drop_on(find<UiSymbolTable>(dialog));
        uris.push_back(Glib::filename_to_uri(scratch("my photo.png")));
        drop_on(find<UiSymbolTable>(dialog));
    }};
    const auto picture = dlg_pick_symbol(nullptr, libraries, settings, "dog");
    EXPECT_EQ(colour_of(picture), 0xABCDEF);
    // The picture was written with 700 and comes back scaled down to 600.
    EXPECT_EQ(picture.value().source_size(), (Size{600, 600}));
}

} // namespace
} // namespace koralu::test
