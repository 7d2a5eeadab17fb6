// Feeds every reader of outside files and messages with seeded changes of small inputs of our own, under the
// sanitizers, and now and then with one that repeats a piece up to the longest input that the reader takes. A fault
// aborts, and so does an input that takes too long, or much more than four times as long as a quarter of it; the
// input is left in the working folder as crash-<reader>, and nothing else is. A reader may have such inputs of its
// own, which every run of it reads first.
//
//   koralu-fuzz <reader>|all [count] [seed]
//   koralu-fuzz replay <reader> <file>

#include "bar/notes.h"
#include "base/paths.h"
#include "base/scramble.h"
#include "base/text.h"
#include "base/zip.h"
#include "commands/register.h"
#include "config/folders.h"
#include "config/preferences.h"
#include "config/settings.h"
#include "config/users.h"
#include "draw/images.h"
#include "fuzz/mutator.h"
#include "gaze/eye-tribe/tracker.h"
#include "gaze/intelligaze/tracker.h"
#include "gaze/irisbond/tracker.h"
#include "model/board.h"
#include "symbols/builders/library-writer.h"
#include "symbols/symbol-library.h"
#include "text-content/register.h"
#include "update/components.h"
#include "update/transfer.h"
#include "view/page-painter.h"

#include <charconv>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>
#include <thread>
#include <unistd.h>

// The sanitizers' runtime gives it; without them the inputs that cause a fault are still kept on a signal.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace koralu::fuzz {
namespace {

using Seconds = std::chrono::duration<double>;

// How long one input may take before it counts as a hang.
constexpr Seconds SECONDS_PER_INPUT{20};
// An input that repeats a piece may take this many times as long as a quarter of it, and a little more for the
// machine's own hiccups. A reader that grows linearly takes four times as long.
constexpr double GROWTH_ALLOWED = 8;
constexpr Seconds HICCUP{0.25};
// Such an input is read up to this many times before it counts as slower than linear, and a reading before the last
// may miss its limit by this much, the most that a stall of the machine holds a reading up, and be made again.
constexpr int READINGS_OF_A_GROWN_INPUT = 3;
constexpr Seconds STALL{1};
// Readers whose input has no bound of its own, or one far beyond what a round can afford to reach often (a board's key
// file may hold 64 MiB, and the board reader takes seconds and gigabytes over such an input), get inputs up to this
// long.
constexpr std::size_t LONGEST_UNBOUNDED = 1 << 18;

std::string current_reader;
std::string current_input;
Path run_home;

void keep_current_input() {
    if (FILE* file = std::fopen(("crash-" + current_reader).c_str(), "wb")) {
        std::fwrite(current_input.data(), 1, current_input.size(), file);
        std::fclose(file);
    }
    std::fprintf(stderr, "The input is in crash-%s\n", current_reader.c_str());
}

// The run's home and the scratch folder of its temporary files, also when it ends with a fault.
void tidy_up() {
    if (!run_home.empty())
        remove_path(std::exchange(run_home, {}));
    const Path temporary = util_app_temp_filename(); // Which makes it again.
    remove_path(temporary);
    rmdir(temporary.parent_path().c_str()); // Only if no other process uses it.
}

void end_with_fault() {
    keep_current_input();
    tidy_up();
}

// Ends the run when an input takes longer than it may. A thread, not a signal, so that the reader cannot be stopped
// in the middle of something that the tidying needs, such as an allocation.
class Watchdog {
public:
    void arm(Seconds limit, std::string fault) {
        const std::lock_guard lock(mutex_);
        deadline_ =
            std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
        fault_ = std::move(fault);
        ++generation_;
        changed_.notify_one();
    }

    void disarm() {
        const std::lock_guard lock(mutex_);
        deadline_.reset();
        ++generation_;
        changed_.notify_one();
    }

private:
    void watch(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            const std::uint64_t armed = generation_;
            const auto deadline = deadline_.value_or(std::chrono::steady_clock::now() + std::chrono::hours(1));
            if (!changed_.wait_until(lock, stop, deadline, [&] { return generation_ != armed; }) && deadline_ &&
                !stop.stop_requested()) {
                std::fprintf(stderr, "%s: %s\n", current_reader.c_str(), fault_.c_str());
                end_with_fault();
                std::_Exit(3);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    std::string fault_;
    std::uint64_t generation_ = 0;
    std::jthread thread_{[this](const std::stop_token& stop) { watch(stop); }};
};

void fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", current_reader.c_str(), what);
    end_with_fault();
    std::abort();
}

void expect(bool condition, const char* what) {
    if (!condition)
        fail(what);
}

// Warnings are what bad input should give; a critical is a fault of ours.
void on_log(const gchar*, GLogLevelFlags level, const gchar* message, gpointer) {
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) {
        std::fprintf(stderr, "%s\n", message);
        fail("a critical was logged");
    }
}

Path scratch(const Path& name = {}) {
    static const Path folder = util_app_temp_filename("fuzz");
    make_folder(folder);
    return name.empty() ? folder : folder / name;
}

void put(const Path& file, std::string_view bytes) {
    expect(make_folder(file.parent_path()) && util_set_file_contents(file, bytes), "cannot write the scratch folder");
}

std::string read_back(const Path& file) {
    return read_file(file).value_or("");
}

std::string zipped(const std::vector<std::pair<std::string, std::string>>& entries) {
    ZipWriter zip;
    for (const auto& [name, bytes] : entries)
        zip.add_file(name, bytes);
    return zip.to_bytes().value_or("");
}

// The entries of an archive, by name.
std::vector<std::pair<std::string, std::string>> unzipped(std::string_view archive) {
    std::vector<std::pair<std::string, std::string>> entries;
    if (const auto zip = ZipReader::open(archive))
        for (const auto& entry : zip->entries())
            entries.emplace_back(entry.name, zip->read(entry).value_or(""));
    return entries;
}

std::string plain_png(std::uint32_t rgb) {
    const Pixbuf pixbuf = pixbuf_from_image(make_image({6, 4}));
    pixbuf->fill(rgb << 8 | 0xFF);
    return encode_png(pixbuf).value_or("");
}

// Spins the main loop until the background work of a load has come back.
void wait_for_background_work() {
    bool late = false;
    const guint guard = g_timeout_add(
        5000, [](gpointer late) { return *static_cast<bool*>(late) = true, FALSE; }, &late);
    g_main_context_iteration(nullptr, TRUE);
    while (!late && g_main_context_pending(nullptr))
        g_main_context_iteration(nullptr, FALSE);
    expect(!late, "a load in the background took more than 5 s");
    g_source_remove(guard);
}

// A reader takes the text that the mutator changes, and wraps it as the program would find it.
struct Reader {
    const char* name;
    std::vector<std::string> (*seeds)();
    std::string (*wrap)(Mutator& mutator, const std::string& text);
    // True when the input was taken as valid, which makes it worth changing further.
    bool (*read)(const std::string& bytes);
    // The longest text that it takes, or LONGEST_UNBOUNDED.
    std::size_t largest = LONGEST_UNBOUNDED;
    // Inputs that repeat a piece, read at the start of every run as a grown input is: each of a kind that a reader
    // has been slower than linear over.
    std::vector<Repeated> (*grown_cases)() = nullptr;
};

std::string raw(Mutator&, const std::string& text) {
    return text;
}

// Boards: a key file and the media entries beside it, in a zip archive under the scramble.

std::vector<std::pair<std::string, std::string>> board_media;

std::vector<std::pair<std::string, std::string>> board_entries(const Path& file) {
    auto entries = unzipped(scramble_board(read_back(file)));
    for (const auto& entry : entries)
        if (entry.first.starts_with("res/") && entry.first != "res/")
            board_media.push_back(entry);
    return entries;
}

std::string key_text(const std::vector<std::pair<std::string, std::string>>& entries) {
    for (const auto& [name, bytes] : entries)
        if (name == "board")
            return bytes;
    return {};
}

std::vector<std::string> board_seeds() {
    std::vector<std::string> seeds{
        key_text(board_entries(KORALU_SOURCE_DIR "/tests/model/fixtures/first-edition.koralu"))};

    // One board with every kind of command and content, a picture, several styles and a second page.
    Board board;
    MediaFolder::set_current(board.media_folder);
    board.style->set_defaults();
    const auto home = board.page_list.add_page("Home");
    board.page_list.add_page("Other")->style()->border = 3;
    int place = 0;
    for (const auto& command : Registry<Command>::prototypes()) {
        const auto cell = home->cell_covering(place / 5 % 3, place % 5);
        cell->disabled = false;
        cell->add_command(command->clone());
        cell->set_fixed_text(command->type().type_name);
        ++place;
    }
    for (const auto& content : Registry<TextContent>::prototypes()) {
        home->cell_covering(place / 5 % 3, place % 5)->text_content = content->clone();
        ++place;
    }
    home->cell_covering(0, 0)->picture = Picture::from_pixbuf(pixbuf_from_image(make_image({6, 4})));
    home->bg_picture = home->cell_covering(0, 0)->picture();
    expect(board.save_to_file(scratch("seed.koralu")) == BoardResult::OK, "cannot save the seed board");
    seeds.push_back(key_text(board_entries(scratch("seed.koralu"))));
    return seeds;
}

std::string wrap_board(Mutator& mutator, const std::string& text) {
    if (mutator.one_in(16))
        return mutator.one_in(2) ? text : scramble_board(text);
    std::vector<std::pair<std::string, std::string>> entries{{"board", text}, {"res/", ""}};
    for (const auto& [name, bytes] : board_media)
        if (!mutator.one_in(4))
            entries.emplace_back(name, mutator.one_in(6) ? mutator.mutate(bytes, {}, bytes.size() + 4096) : bytes);
    if (mutator.one_in(8)) {
        const char* const odd_names[] = {"res/../up", "res/a/b", "res/.", "res/\\x", "res/" + 0, "res/ "};
        entries.emplace_back(odd_names[mutator.below(std::size(odd_names))], plain_png(0xFF0000));
    }
    std::string archive = zipped(entries);
    if (mutator.one_in(10))
        archive = mutator.mutate(archive, {}, archive.size() + 4096);
    return mutator.one_in(12) ? archive : scramble_board(archive);
}

void draw(const Page& page, int ref_width, PreferencesCommMode comm_mode, Size size) {
    const PageLayout layout(page, size, ref_width, comm_mode);
    const Image image = make_image(size);
    paint_page(Cairo::Context::create(image), page, layout, {.editing = comm_mode == PreferencesCommMode::TEXT});
}

bool read_board(const std::string& bytes) {
    put(scratch("fuzzed.koralu"), bytes);
    Board board;
    MediaFolder::set_current(board.media_folder);
    if (board.load_from_file(scratch("fuzzed.koralu")) != BoardResult::OK)
        return false;
    for (const auto& page : board.page_list.pages()) {
        draw(*page, board.ref_width(), PreferencesCommMode::PICTS_TEXT, {640, 400});
        draw(*page, board.ref_width(), PreferencesCommMode::TEXT, {97, 1});
    }
    expect(board.save_to_file(scratch("saved.koralu")) == BoardResult::OK, "a board that loaded cannot be saved");
    Board again;
    MediaFolder::set_current(again.media_folder);
    expect(again.load_from_file(scratch("saved.koralu")) == BoardResult::OK, "a saved board cannot be loaded");
    expect(again.page_list.pages().size() == board.page_list.pages().size(), "saving lost pages");
    return true;
}

// Styles: a key file under its own scramble.

std::vector<std::string> style_seeds() {
    BoardStyle style;
    style.set_defaults();
    expect(style.save_user_style("seed"), "cannot save the seed style");
    std::vector<std::string> seeds{scramble_style(read_back(util_config_filename("styles/seed")))};
    for (const Path& file : list_folder(util_data_filename("styles")))
        seeds.push_back(scramble_style(read_back(file)));
    return seeds;
}

std::string wrap_style(Mutator& mutator, const std::string& text) {
    return mutator.one_in(10) ? text : scramble_style(text);
}

bool read_style(const std::string& bytes) {
    put(util_config_filename("styles/fuzzed"), bytes);
    BoardStyle style;
    if (!style.load({"fuzzed", false}))
        return false;
    const Image image = make_image({300, 60});
    style.draw_sample(Cairo::Context::create(image), {300, 60}, 0.5);
    expect(style.save_user_style("saved"), "a style that loaded cannot be saved");
    BoardStyle again;
    expect(again.load({"saved", false}), "a saved style cannot be loaded");
    return true;
}

// Notes: a board file's archive, without the scramble.

std::vector<std::string> notes_seeds() {
    Notes notes;
    notes.load_from_file(scratch("seed-notes"));
    const auto picture = Picture::from_pixbuf(pixbuf_from_image(make_image({6, 4})));
    expect(notes.add(NotesNote({{"Hello", picture}, {"world", std::nullopt}})) &&
               notes.add(NotesNote({{"again", std::nullopt}})),
           "cannot save the seed notes");
    const auto entries = unzipped(read_back(scratch("seed-notes")));
    for (const auto& entry : entries)
        if (entry.first.starts_with("res/") && entry.first != "res/")
            board_media.push_back(entry);
    return {key_text(entries)};
}

std::string wrap_notes(Mutator& mutator, const std::string& text) {
    if (mutator.one_in(16))
        return text;
    std::vector<std::pair<std::string, std::string>> entries{{"board", text}};
    for (const auto& entry : board_media)
        if (mutator.one_in(2))
            entries.push_back(entry);
    return zipped(entries);
}

bool read_notes(const std::string& bytes) {
    // A damaged file is set aside beside its new one, and thousands of them would slow each save down.
    remove_path(scratch("notes"));
    put(scratch("notes/fuzzed"), bytes);
    Notes notes;
    notes.load_from_file(scratch("notes/fuzzed"));
    for (int i = 0; i < notes.count(); ++i)
        expect(notes.note(i) != nullptr, "a counted note is missing");
    if (notes.count() == 0)
        return false;
    expect(notes.add(NotesNote({{"new", std::nullopt}})), "cannot add to notes that loaded");
    Notes again;
    again.load_from_file(scratch("notes/fuzzed"));
    expect(again.count() == notes.count() && !again.file_is_damaged(), "saved notes do not load whole");
    return true;
}

// Preferences, settings and users: plain key files in the configuration folder.

std::vector<std::string> preferences_seeds() {
    Preferences preferences;
    preferences.set_default_values();
    expect(preferences.save_to_file("seed"), "cannot save the seed preferences");
    return {read_back(preferences_filename("seed"))};
}

bool read_preferences(const std::string& bytes) {
    put(preferences_filename("fuzzed"), bytes);
    MachineDefaults machine;
    machine.symbol_libs = {"arasaac", "koralu"};
    Preferences preferences(machine);
    preferences.load_from_file("fuzzed");
    expect(preferences.save_to_file("saved"), "cannot save preferences that loaded");
    Preferences again;
    again.load_from_file("saved");
    return KeyFile::parse(bytes).has_value();
}

std::vector<std::string> settings_seeds() {
    Settings settings;
    expect(settings.save_to_file(), "cannot save the seed settings");
    return {read_back(settings_filename())};
}

bool read_settings(const std::string& bytes) {
    put(settings_filename(), bytes);
    Settings settings;
    settings.load_from_file();
    expect(settings.save_to_file(), "cannot save settings that loaded");
    return KeyFile::parse(bytes).has_value();
}

// The first line names a profile folder, the rest is the file that remembers the active user.
std::vector<std::string> users_seeds() {
    return {"Ana\n[Users]\nactive_user=Ana\n", "User\n[Users]\nactive_user=Nobody\n"};
}

bool read_users(const std::string& bytes) {
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    const std::string name = bytes.substr(0, end);
    remove_path(profiles_folder());
    const Path profile = profile_filename(name);
    expect(profile.string().starts_with(profiles_folder().string()), "a profile lies outside the profiles' folder");
    make_folder(profile);
    put(util_config_filename("users"), bytes.substr(std::min(end + 1, bytes.size())));
    Users users;
    expect(!users.user_list().empty() && users.find(users.active_user_name()()) != nullptr, "no active user");
    (void)users.rename_user(users.active_user_name(), name + "2");
    (void)users.create_user(name);
    return users.find(name) != nullptr;
}

// Symbol libraries: the metadata archive that the builders write, and the publishers' files that they read.

std::vector<std::string> symbols_seeds() {
    const Path folder = scratch("seed-library");
    std::vector<SourceSymbol> symbols;
    for (const char* word : {"cat", "run", "big house"}) {
        SourceSymbol symbol{symbols.size(), word, folder / (std::string(word) + ".png"), SymbolLibraryWordType::NOUN};
        symbol.words[I18nLang::EN] = {word, {"one", "two"}, "animals"};
        symbol.words[I18nLang::ES] = {word, {}, ""};
        put(symbol.image, plain_png(0x123456));
        symbols.push_back(symbol);
    }
    expect(!write_symbol_library(koralu_symbols_set(), symbols, folder), "cannot write the seed library");
    return {key_text({{"board", unzipped(read_back(folder / "metadata")).at(0).second}})};
}

std::string wrap_symbols(Mutator& mutator, const std::string& text) {
    return mutator.one_in(12) ? text : zipped({{"metadata", text}});
}

bool read_symbols(const std::string& bytes) {
    put(scratch("library/metadata"), bytes);
    SymbolLibrary library(scratch("library"), I18nLang::EN);
    library.load_async();
    wait_for_background_work();
    if (!library.loaded())
        return false;
    SymbolResults results;
    for (const char* text : {"c", "big h", "a"})
        library.search(results, text, 50);
    return true;
}

// The first byte picks the set.
const SymbolSet& source_set(char code) {
    static const SymbolSet sets[] = {arasaac_set(), symbol_stix_set(), bliss_set(), koralu_symbols_set()};
    return sets[static_cast<unsigned char>(code) % std::size(sets)];
}

std::vector<std::string> sources_seeds() {
    return {"0[S1]\nid=71\nkeywords_es=;;casa;hogar;;piso\n[S2]\nid=72\nkeywords_en=imageless\n[S4]\nid=74\n",
            "1<all><names><ES>stray</ES></names><symbol id=\"1\" filePath=\"verbs\" fileName=\"run\"><names>"
            "<en-US>run</en-US><PT-BR>correr</PT-BR></names><synonyms><en-US>jog</en-US><en-US>hit &amp; run</en-US>"
            "</synonyms><category><ES>Verbos</ES></category><wordType>Proper Noun</wordType></symbol></all>",
            "2header\r\n10;;CANE;chien,toutou;;;Big_Dog , small-dog;YELLOW\r\n12;;;;correr;;run;red",
            "3picture;en;es;fr;it;notes;ru\r\ncat;cat,puss;gato;chat;gatto;x;\xd0\x9a\xd0\x9e\xd0\xa2\r\n"};
}

// Elements left open, each within the one before, so that every text of the word type lies deeper than the last.
std::vector<Repeated> sources_grown_cases() {
    return {{.head = R"(1<all><symbol id="1" filePath="verbs" fileName="run"><wordType>)",
             .piece = "<b>x",
             .tail = "",
             .count = 7300,
             .largest = LONGEST_UNBOUNDED}};
}

bool read_sources(const std::string& bytes) {
    if (bytes.empty())
        return false;
    const SymbolSet& set = source_set(bytes[0]);
    put(scratch("sources/symbolstix_ca"), "[S0]\nname_ca=c\xc3\xb3rrer\nsynonyms_ca=;trotar\n");
    gchar* valid = g_utf8_make_valid(bytes.data() + 1, static_cast<gssize>(bytes.size() - 1));
    const SymbolSource source = set.read(valid, scratch("sources"));
    g_free(valid);
    return !source.fault && !source.symbols.empty();
}

// Tracker messages: lines of JSON from The Eye Tribe's server.

std::vector<std::string> tracker_seeds() {
    return {R"({"category":"tracker","request":"get","statuscode":200,"values":{"trackerstate":0,"framerate":30,)"
            R"("iscalibrated":true,"screenresw":1920,"screenresh":1080,"frame":{"state":7,"fix":true,)"
            R"("avg":{"x":100.5,"y":50},"lefteye":{"avg":{"x":1,"y":2},"pcenter":{"x":0.3,"y":0.4},"psize":20},)"
            R"("righteye":{"avg":{"x":3,"y":4},"pcenter":{"x":0.6,"y":0.4},"psize":21}}}})",
            R"({"category":"calibration","request":"pointend","statuscode":200,"values":{"calibresult":{"result":)"
            R"(true,"deg":0.5,"degl":0.4,"degr":0.6,"calibpoints":[{"state":2,"cp":{"x":10,"y":20},)"
            R"("mecp":{"x":11,"y":21},"acd":{"ad":0.1,"adl":0.2,"adr":0.3}}]}}})",
            R"({"category":"heartbeat","statuscode":200})"
            "\n"
            R"({"statuscode":800})"};
}

bool read_tracker(const std::string& bytes) {
    EyeTribeTracker tracker;
    bool any = false;
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        const Json message = Json::parse(std::string_view(bytes).substr(start, end - start));
        any = any || message.is_object();
        (void)message["category"].text();
        (void)message["statuscode"].number();
        tracker.parse(message["values"]);
        start = end + 1;
    }

    // The other families' libraries hand over plain numbers, which may be anything.
    std::vector<double> numbers(bytes.size() / sizeof(double));
    if (!numbers.empty())
        std::memcpy(numbers.data(), bytes.data(), numbers.size() * sizeof(double));
    std::size_t next = 0;
    const auto number = [&] { return numbers.empty() ? 0.0 : numbers[next++ % numbers.size()]; };
    const auto whole = [&] { return static_cast<int>(std::fmod(number(), 1e6)); };
    IntelliGazeTracker intelligaze;
    intelligaze.take_eye_status({number(), number(), number()}, {number(), number(), number()});
    intelligaze.take_fixation({number(), number()});
    IrisbondTracker irisbond;
    irisbond.take_data({number(), number()}, {whole(), whole()}, {number() > 0, {number(), number()}, number()},
                       {number() > 0, {number(), number()}, number()}, whole(), number());

    while (g_main_context_pending(nullptr))
        g_main_context_iteration(nullptr, FALSE);
    for (GazeTracker* each : std::initializer_list<GazeTracker*>{&tracker, &intelligaze, &irisbond}) {
        if (each != &tracker)
            each->state = GazeTrackerState::CONNECTED;
        each->screen_size = {whole(), whole()};
        const auto point = each->gaze_point();
        expect(!point || (std::isfinite(point->x) && std::isfinite(point->y)), "a gaze point that is no number");
    }
    return any;
}

// Service replies: the version check's and the plug-in list's, and an installed plug-in's descriptor.

std::vector<std::string> service_seeds() {
    return {"<result>up-to-date</result>", "<result>\n<number> 2.1\n</number><url> http://a/b?from=http://c </url>",
            "<plugins><plugin><id>a</id><name>One</name><version_major>1</version_major><version_minor>10"
            "</version_minor><url>https://x/y</url></plugin><plugin><name>No id</name></plugin></plugins>",
            "[Plugin]\nid=a\nversion_major=2\nversion_minor=3\n"};
}

std::string copied_value(std::string_view text, const std::string& tag) {
    return string_make_valid(find_element(text, tag).value_or(""));
}

// The plug-in list read the plain way, each element and value a copy: slow on a long reply, but easy to trust.
std::vector<std::string> plugins_by_copies(const std::string& reply) {
    const std::string list = copied_value(reply, "plugins");
    std::vector<std::string> plugins;
    for (std::size_t at = list.find("<plugin>"); at != list.npos; at = list.find("<plugin>", at + 1)) {
        const std::string element = copied_value(std::string_view(list).substr(at), "plugin");
        const auto number = [&](const std::string& tag) {
            const std::string digits = copied_value(element, tag);
            int number = 0;
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
            return std::to_string(std::max(number, 0));
        };
        if (const std::string id = copied_value(element, "id"); !id.empty())
            plugins.push_back(id + '\0' + copied_value(element, "name") + '\0' + number("version_major") + '\0' +
                              number("version_minor") + '\0' + copied_value(element, "url"));
    }
    return plugins;
}

bool read_service(const std::string& bytes) {
    const auto version = parse_version_reply(bytes);
    const auto plugins = parse_plugin_list(bytes);
    if (bytes.size() <= 16 << 10) {
        std::vector<std::string> read;
        for (const auto& plugin : plugins)
            read.push_back(std::string(plugin.id) + '\0' + std::string(plugin.name) + '\0' +
                           std::to_string(plugin.version.first) + '\0' + std::to_string(plugin.version.second) + '\0' +
                           std::string(plugin.url));
        expect(read == plugins_by_copies(bytes), "the plug-in list is read otherwise than by copies");
    }
    (void)find_element(bytes, "result");
    remove_path(scratch("plugins"));
    put(scratch("plugins/fuzzed"), bytes);
    const auto installed = read_installed_plugins(scratch("plugins"));
    for (const auto& plugin : plugins)
        (void)plugin.compared_with(installed);
    return version || !plugins.empty() || !installed.empty();
}

// Looks at the rest of the text from every 128th byte, as a careless reader might: slower than linear on purpose, for
// the test that sees the hang limit catch such a reader. It is not one of "all".
bool read_slowly(const std::string& bytes) {
    std::size_t same = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 128)
        same += std::count(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(), bytes[i]);
    return same % 2 == 0;
}

std::vector<std::string> slow_seeds() {
    return {"a slow reader"};
}

const Reader READERS[] = {
    {"board", board_seeds, wrap_board, read_board},
    {"style", style_seeds, wrap_style, read_style},
    {"notes", notes_seeds, wrap_notes, read_notes},
    {"preferences", preferences_seeds, raw, read_preferences},
    {"settings", settings_seeds, raw, read_settings},
    {"users", users_seeds, raw, read_users},
    {"symbols", symbols_seeds, wrap_symbols, read_symbols},
    {"sources", sources_seeds, raw, read_sources, LONGEST_UNBOUNDED, sources_grown_cases},
    {"tracker", tracker_seeds, raw, read_tracker},
    {"service", service_seeds, raw, read_service, Transfer::LONGEST_REPLY},
};

const Reader SLOW_READER{"slow", slow_seeds, raw, read_slowly, 1 << 20};

const Reader* find_reader(std::string_view name) {
    for (const Reader& reader : READERS)
        if (name == reader.name)
            return &reader;
    return name == SLOW_READER.name ? &SLOW_READER : nullptr;
}

Watchdog* watchdog = nullptr;

struct Reading {
    bool taken;
    Seconds time;
};

Reading read_within(const Reader& reader, std::string input, Seconds limit, std::string fault) {
    current_input = std::move(input);
    watchdog->arm(limit, std::move(fault));
    const auto start = std::chrono::steady_clock::now();
    const bool taken = reader.read(current_input);
    const Seconds time = std::chrono::steady_clock::now() - start;
    watchdog->disarm();
    return {taken, time};
}

std::string hang(Seconds limit) {
    return string_printf("an input took more than %.0f s", limit.count());
}

// Reads an input that repeats a piece many times, which may take a few times as long as a quarter of its repeats. A
// stall of a busy machine can hold one reading up for a moment, while a reader slower than linear is slower every time
// and by more the longer the input: a reading that misses its limit by no more than a stall is made again, quarter and
// whole, and the input counts as too slow only when its last reading misses too.
bool read_grown(const Reader& reader, const std::string& quarter, const std::string& whole) {
    for (int reading = 1;; ++reading) {
        const Seconds quarter_time = read_within(reader, quarter, SECONDS_PER_INPUT, hang(SECONDS_PER_INPUT)).time;
        const Seconds limit = GROWTH_ALLOWED * quarter_time + HICCUP;
        const bool last = reading == READINGS_OF_A_GROWN_INPUT;
        const Reading read = read_within(reader, whole, last ? limit : limit + STALL,
                                         string_printf("an input of %zu bytes took more than %.2f s, while a quarter "
                                                       "of its repeats took %.3f s: the reader is slower than linear",
                                                       whole.size(), limit.count(), quarter_time.count()));
        if (last || read.time <= limit)
            return read.taken;
    }
}

void run(const Reader& reader, std::size_t count, std::uint64_t seed) {
    current_reader = reader.name;
    Mutator mutator(seed);
    std::vector<std::string> pool = reader.seeds();
    for (const std::string& text : pool)
        mutator.learn_words(text);
    const std::size_t n_seeds = pool.size();
    std::size_t accepted = 0, grown = 0, longest = 0;
    if (reader.grown_cases) {
        Mutator wrapping(seed); // Its own, so that the seed still gives the same inputs after the cases.
        for (const Repeated& repeated : reader.grown_cases()) {
            Mutator same = wrapping;
            read_grown(reader, reader.wrap(same, repeated.with(repeated.count / 4)),
                       reader.wrap(wrapping, repeated.with(repeated.count)));
        }
    }
    for (std::size_t n = 0; n < count; ++n) {
        const std::string& parent = pool[mutator.below(pool.size())];
        std::string text = mutator.mutate(parent, pool[mutator.below(pool.size())], reader.largest);
        // Now and then a piece repeated many times, which a reader slower than linear takes too long over. Such an
        // input only slows the later ones down, so it stays out of the pool.
        const bool growing = mutator.one_in(16);
        bool taken = false;
        if (growing) {
            const Repeated repeated = mutator.grow(text, reader.largest);
            Mutator same = mutator; // The quarter is wrapped like the whole.
            const std::string quarter = reader.wrap(same, repeated.with(repeated.count / 4));
            text = repeated.with(repeated.count);
            taken = read_grown(reader, quarter, reader.wrap(mutator, text));
            ++grown;
        } else {
            taken = read_within(reader, reader.wrap(mutator, text), SECONDS_PER_INPUT, hang(SECONDS_PER_INPUT)).taken;
        }
        longest = std::max(longest, text.size());
        if ((n + 1) % 10'000 == 0)
            std::cout << reader.name << ": " << n + 1 << " inputs" << std::endl;
        accepted += taken;
        // The pool keeps its seeds, and a changing sample of inputs that were taken.
        if (taken && !growing && pool.size() < n_seeds + 200)
            pool.push_back(std::move(text));
        else if (taken && !growing)
            pool[n_seeds + mutator.below(pool.size() - n_seeds)] = std::move(text);
    }
    std::cout << reader.name << ": " << count << " inputs, " << accepted << " taken as valid, " << grown
              << " grown, the longest " << longest << " bytes\n";
}

// Makes the run's home, where nothing of the user's own can be read or changed.
void set_up() {
    run_home = take_string(g_dir_make_tmp("koralu-fuzz-XXXXXX", nullptr));
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        g_setenv(name, (run_home / name).c_str(), TRUE);
    g_log_set_default_handler(on_log, nullptr);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(end_with_fault);
    else
        for (const int fault : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE})
            std::signal(fault, [](int signal) {
                std::signal(signal, SIG_DFL);
                end_with_fault();
            });
    text_content_register_types();
    command_register_types();
}

int fuzz(const std::vector<std::string>& args) {
    const std::string& what = args[0];
    if (what == "replay" && args.size() == 3 && find_reader(args[1])) {
        current_reader = args[1];
        find_reader(args[1])->seeds();
        current_input = read_file(args[2]).value_or("");
        std::cout << "taken as valid: " << find_reader(args[1])->read(current_input) << "\n";
        return 0;
    }
    const std::size_t count = args.size() > 1 ? std::stoull(args[1]) : 1000;
    const std::uint64_t seed = args.size() > 2 ? std::stoull(args[2]) : 1;
    if (what == "all") {
        for (const Reader& reader : READERS)
            run(reader, count, seed);
        return 0;
    }
    const Reader* reader = find_reader(what);
    if (!reader) {
        std::cerr << "No reader named " << what << "\n";
        return 2;
    }
    run(*reader, count, seed);
    return 0;
}

} // namespace
} // namespace koralu::fuzz

int main(int argc, char** argv) {
    using namespace koralu::fuzz;
    if (argc < 2) {
        std::cerr << "Usage: koralu-fuzz <reader>|all [count] [seed]\n       koralu-fuzz replay <reader> <file>\n";
        return 2;
    }
    Watchdog dog;
    watchdog = &dog;
    set_up();
    const int status = fuzz(std::vector<std::string>(argv + 1, argv + argc));
    tidy_up();
    return status;
}
