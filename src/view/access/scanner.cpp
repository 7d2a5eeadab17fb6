/*
 * Moves a highlight over the targets, line by line and then within the chosen line, or cell by
 * cell, until a press selects one. `line_` alone means that a whole line is highlighted, `place_`
 * narrows it to a single stop, and without `line_` nothing is. Each step works out the stops
 * afresh from the page, so cells that change meanwhile are taken into account. Presses step
 * directly, while the timer goes through tick. A selection stops the scan and arranges its
 * restart.
 */
#include "view/access/scanner.h"

#include <set>

namespace koralu {

Scanner::Scanner(const Preferences& preferences, const Property<bool>& speaking, const bool& window_active,
                 const Targets& targets, Activator& activator, const Debounce& debounce, Clock& clock)
    : preferences_(preferences), speaking_(speaking), window_active_(window_active), targets_(targets),
      activator_(activator), debounce_(debounce), step_timer_(clock), restart_timer_(clock) {
    connections_ += speaking.changed.connect([this] {
        if (awaits_silence_)
            start_by_itself();
    });
}

void Scanner::scan_next() {
    if (!activate_lone_item())
        step();
}

void Scanner::scan_activate() {
    // With nothing highlighted the press counts as a step, and a line with one stop is selected
    // without going into it.
    const std::vector<Target> chosen = highlighted();
    if (chosen.empty()) {
        scan_next();
    } else if (chosen.size() == 1) {
        select(chosen.front());
    } else {
        // The scan goes into the line, from before its first stop.
        place_ = std::numeric_limits<int>::min();
        cycles_ = 0;
        if (step_timer_.running())
            start_timer();
        step();
    }
}

void Scanner::scan_sequential() {
    if (step_timer_.running()) {
        scan_activate();
    } else if (!activate_lone_item()) {
        // The timer starts before the tick, because a step that reaches the cycle limit stops it.
        start_timer();
        tick();
    }
}

void Scanner::reset(bool playing) {
    stop();
    if (playing)
        start_by_itself();
}

std::vector<Target> Scanner::highlighted() const {
    std::vector<Target> targets;
    if (line_)
        for (const Stop& stop : stops())
            if (stop.line == line_ && (!place_ || stop.place == place_))
                targets.push_back(stop.target);
    return targets;
}

std::vector<Scanner::Stop> Scanner::stops() const {
    const bool by_columns = preferences_.scan_order == PreferencesScanOrder::COLS_ROWS;
    // Reversed orders come from negated numbers: from the bottom up, row 3 becomes -3 and sorts
    // before -2.
    const int down = preferences_.scan_top_bottom ? 1 : -1, right = preferences_.scan_left_right ? 1 : -1;
    std::vector<Stop> stops;
    const auto add = [&](int row, int col, const Target& target) {
        stops.push_back(by_columns ? Stop{col * right, row * down, target} : Stop{row * down, col * right, target});
    };

    std::set<int> columns;
    for (const Page::CellPtr& cell : targets_.page->cells()) {
        if (targets_.can_activate({cell})) {
            add(cell->area.row, cell->area.col, {cell});
            columns.insert(cell->area.col);
        }
    }
    // When scanning by columns, the bar is added to each column that has a usable cell, so it can
    // be reached from any of them. Otherwise it is a line of its own.
    if (targets_.can_activate(Target::bar()))
        for (const int col : by_columns && !columns.empty() ? columns : std::set{0})
            add(targets_.page->n_rows(), col, Target::bar());

    // A damaged file can put two cells in one place, where the scan could not tell them apart.
    const auto position = [](const Stop& stop) { return std::pair(stop.line, stop.place); };
    std::ranges::stable_sort(stops, {}, position);
    stops.erase(std::ranges::unique(stops, {}, position).begin(), stops.end());
    return stops;
}

bool Scanner::starts_by_itself() const {
    return preferences_.access_mode == PreferencesAccessMode::SCANNING && preferences_.scan_sequential &&
           preferences_.scan_sequential_start_auto;
}

// Only a press comes here, never the timer.
bool Scanner::activate_lone_item() {
    const std::vector<Stop> all = stops();
    if (all.size() != 1 || starts_by_itself())
        return false;
    select(all.front().target);
    return true;
}

void Scanner::step() {
    std::vector<Stop> candidates = stops();
    const bool by_cells = preferences_.scan_order == PreferencesScanOrder::CELLS;
    if (place_ && !by_cells) {
        if (std::ranges::count(candidates, line_, &Stop::line) > 0)
            std::erase_if(candidates, [this](const Stop& stop) { return stop.line != line_; });
        else
            place_.reset(); // The line has emptied under the scan, which goes on to the next.
    }

    if (!line_)
        cycles_ = 0;
    auto next = std::ranges::find_if(candidates, [this](const Stop& stop) {
        return !line_ || stop.line > line_ || (stop.line == line_ && place_ && stop.place > place_);
    });
    if (next == candidates.end()) {
        next = candidates.begin();
        ++cycles_;
    }

    // With a limit of 2 and three rows, the second wrap stops the scan after each row has been
    // shown twice. Zero sets no limit.
    const int limit = to_int(preferences_.scan_cycles);
    if (limit > 0 && cycles_ >= limit)
        return stop();
    // With nothing to stop at, the highlight goes but the timer runs on, so cells that become
    // available are found.
    if (candidates.empty()) {
        line_ = place_ = std::nullopt;
    } else {
        line_ = next->line;
        if (by_cells || place_)
            place_ = next->place;
        give_feedback();
    }
    changed.emit();
}

void Scanner::give_feedback() {
    if (preferences_.scan_feedback == PreferencesScanFeedback::SOUND) {
        play_feedback.emit(preferences_.scan_feedback_sound_filename());
    } else if (preferences_.scan_feedback == PreferencesScanFeedback::CELL_TEXT && place_) {
        if (const Target target = highlighted().front(); !target.is_bar())
            say_feedback.emit(target.cell->text());
    }
}

void Scanner::select(const Target& target) {
    // This also cancels the restart timer, so it must precede the new one. The activation is last,
    // as a listener may reset the scan.
    stop();
    // Also when the activation is refused: the user still expects the scan to come round again.
    restart_timer_.once(Activator::OUTLINE_TIME, [this] { start_by_itself(); });
    activator_.activate(target);
}

void Scanner::start_by_itself() {
    const bool wanted = starts_by_itself() && !step_timer_.running();
    // While the bar speaks the start is only noted, and the change signal of `speaking` tries
    // again.
    awaits_silence_ = wanted && speaking_;
    if (wanted && !speaking_) {
        start_timer();
        tick();
    }
}

void Scanner::start_timer() {
    // With a period of 1000 ms, a press wait of 1500 makes the first stop last 2000, and a wait of
    // 200 leaves it at 1000.
    const Duration period = from_seconds(preference_range::SCAN_TIME.hold(preferences_.scan_sequential_time()));
    // The first stop waits until the switch is heard again, or a long debounce would put it out of reach.
    step_timer_.once(std::max(period, debounce_.press_wait() + period / 2), [this, period] {
        step_timer_.every(period, [this] { tick(); });
        tick();
    });
}

void Scanner::tick() {
    // Skipped ticks leave the timer running, so the scan goes on once the window is active again.
    if (window_active_)
        step();
}

void Scanner::stop() {
    step_timer_.stop();
    restart_timer_.stop();
    awaits_silence_ = false;
    line_ = place_ = std::nullopt;
    changed.emit();
}

} // namespace koralu
