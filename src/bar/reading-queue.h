// What the bar has yet to read aloud, handed to the output one item at a time.
#pragma once

#include "bar/bar-output.h"
#include "bar/bar-token.h"
#include "base/connections.h"
#include "base/property.h"
#include "base/timer.h"

#include <deque>
#include <span>

namespace koralu {

class ReadingQueue {
public:
    explicit ReadingQueue(BarOutput& output);

    // Highlights the token while `text` is spoken or, for an AUDIO token, while its sound plays.
    void read(const BarToken& token, const std::string& text);
    // Speaks the words between two sounds in one breath; the highlight follows the voice.
    void read_all(std::span<const BarToken> tokens);
    // The item in hand is heard to its end, but its reports no longer count.
    void clear();

    // It changes last, so its listeners find the queue ready for whatever they do.
    const Property<bool>& speaking() const { return speaking_; }
    bool reading_all() const { return reading_all_; }
    // The id of the token that is being heard.
    const Property<int>& reading_token() const { return reading_token_; }

    // The last item has ended, and `speaking` is about to turn false.
    sigc::signal<void()> played_out;

private:
    struct Item {
        int token = BarToken::NO_ID;
        std::vector<BarOutput::Phrase> phrases; // None for an AUDIO token.
        std::optional<Sound> sound;
    };

    void read_next();
    void on_ended(int id);
    void reset();

    BarOutput& output_;
    std::deque<Item> items_;
    int last_id_ = 0;
    std::optional<int> current_id_;
    bool reading_all_ = false;
    Property<int> reading_token_ = BarToken::NO_ID;
    Property<bool> speaking_ = false;
    Timer silent_item_;
    Connections connections_;
};

} // namespace koralu
