/*
 * Turns tokens into items and hands them to the output one at a time, each under a new id. The
 * output's signals carry that id back: a mark moves the highlight, and an end starts the next item
 * or closes the reading. With no current item the queue is empty, so whatever is added then starts
 * at once.
 */
#include "bar/reading-queue.h"

namespace koralu {

ReadingQueue::ReadingQueue(BarOutput& output) : output_(output) {
    connections_ += output.ended.connect([this](int id) { on_ended(id); });
    connections_ += output.marked.connect([this](int id, int token) {
        if (id == current_id_)
            reading_token_ = token;
    });
}

void ReadingQueue::read(const BarToken& token, const std::string& text) {
    if (token.type == BarTokenType::AUDIO)
        items_.push_back({token.id, {}, token.sound});
    else
        items_.push_back({token.id, {{text, {}}}, {}});
    if (!current_id_)
        read_next();
}

void ReadingQueue::read_all(std::span<const BarToken> tokens) {
    if (current_id_ || tokens.empty())
        return;
    for (const BarToken& token : tokens) {
        if (token.type == BarTokenType::AUDIO) {
            items_.push_back({token.id, {}, token.sound});
            continue;
        }
        // Words join the last item unless it is a sound: "a", "b", a sound and "c" make three
        // items.
        if (items_.empty() || items_.back().phrases.empty())
            items_.emplace_back();
        items_.back().phrases.push_back({token.text + " ", token.id});
    }
    reading_all_ = true;
    read_next();
}

void ReadingQueue::clear() {
    reset();
    speaking_ = false;
}

void ReadingQueue::read_next() {
    const Item item = std::move(items_.front());
    items_.pop_front();
    // Ids do not restart on a clear, so a late report about a dropped item matches nothing.
    const int id = ++last_id_;
    current_id_ = id;

    if (!item.phrases.empty())
        output_.speak(item.phrases, id);
    else if (item.sound)
        output_.play(*item.sound, id);
    else
        silent_item_.when_idle([this, id] { on_ended(id); });

    if (item.token != BarToken::NO_ID)
        reading_token_ = item.token;
    speaking_ = true;
}

void ReadingQueue::on_ended(int id) {
    if (id != current_id_)
        return;
    if (!items_.empty())
        return read_next();
    // Before the signal, so that a listener that calls read() finds no current item and starts its
    // own.
    reset();
    played_out.emit();
    speaking_ = current_id_.has_value(); // A listener may have begun another reading.
}

void ReadingQueue::reset() {
    items_.clear();
    current_id_.reset();
    reading_all_ = false;
    reading_token_ = BarToken::NO_ID;
}

} // namespace koralu
