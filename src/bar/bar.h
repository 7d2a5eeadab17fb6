// The message bar: the message that is being built, which it shows, reads aloud and predicts from.
#pragma once

#include "bar/bar-layout.h"
#include "bar/bar-scroll.h"
#include "bar/prediction.h"
#include "bar/reading-queue.h"

namespace koralu {

class Notes;
class Page;
class Preferences;

// It is no widget and has no position: the page view gives it a size, and has it draw with its top left corner at the
// canvas's origin.
class Bar {
public:
    // All four outlive the bar.
    Bar(const Preferences& preferences, Dictionary& dictionary, BarOutput& output, Clock& clock = main_clock());

    // What `draw` paints has changed.
    sigc::signal<void()> redraw;
    // The page's prediction cells are to be refreshed. Their paging is back at the first word.
    sigc::signal<void()> prediction_changed;

    // The page being shown, or null. Its prediction cells are counted, and if it has no bar each addition is spoken.
    void set_page(const std::shared_ptr<Page>& page) { page_ = page; }

    // Typed letters join those before them until the word ends. While the whole message is being read, `add`,
    // `make_way_for` and `remove_last` do nothing.
    void add(const std::string& text, std::optional<Picture> picture, BarTokenType type,
             std::optional<Sound> sound = {});
    // Makes way for the prediction that completes the last token: that goes, and with it the words before it that
    // are how the prediction begins, be they whole tokens or the last words of one.
    void make_way_for(const std::string& prediction);
    void remove_last();
    // Takes back a typed letter or a whole token, unless the bar is speaking.
    void backspace();
    // Also ends the reading, though what is being said is said to its end.
    void clear();

    // Does nothing while the bar is speaking, or in direct mode.
    void read_all();
    // It always comes back to false. Its listeners may do anything with the bar.
    const Property<bool>& speaking() const { return reading_.speaking(); }

    const Prediction& prediction() const { return prediction_; }

    // The message without its sounds.
    std::string text() const;
    // The whole message as the screen last showed it, on a transparent ground. Null when there is nothing to show.
    Pixbuf images() const;
    // The tokens flash for a second if the note could be saved.
    void save_as_note(Notes& notes);

    // Lays out the bar on screen. `scale` turns the style's reference pixels into the canvas's. Call it again when
    // the style or the communication mode changes; the bar keeps up with its own message.
    void allocate(const PageStyle& style, Size size, double scale);
    void draw(const Canvas& cr) const;

    // These two leave the bar on screen as it is: the message at another size, for a PDF, and a bar without a
    // message, for a thumbnail.
    void draw_copy(const Canvas& cr, const PageStyle& style, Size size, double scale) const;
    static void draw_empty(const Canvas& cr, const PageStyle& style, Size size);

    // Adds the bar's outline to the path, grown by half of `line_width` on every side.
    static void draw_shape(const Canvas& cr, Size size, double line_width);

private:
    bool is_direct() const;
    bool reads_additions() const;
    void read_addition(const std::string& added, bool had_tokens);
    BarLayout lay_out(const BarFormat& format) const;
    void on_tokens_changed();
    void update_prediction();

    const Preferences& preferences_;
    const Dictionary& dictionary_;
    std::weak_ptr<Page> page_;

    std::vector<BarToken> tokens_;
    int last_token_id_ = BarToken::NO_ID;
    Prediction prediction_;
    BarLayout layout_;
    BarScroll scroll_;
    ReadingQueue reading_;
    Property<bool> note_saved_ = false;
    Timer note_saved_timer_;
    Connections connections_;
};

} // namespace koralu
