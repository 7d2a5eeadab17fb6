// Where a cell's caption comes from: a fixed text, or something live such as a prediction or the time.
#pragma once

#include "base/i18n.h"
#include "base/property.h"
#include "language/grammar.h"
#include "model/registry.h"

namespace Gtk {
class Window;
}

namespace koralu {

class Cell;
class Player;

enum class ContentKind { STATIC, TEXT_PREDICT, NOTES, ANSWERS, DATE_TIME };

class TextContent {
public:
    // What is fixed for a class.
    struct Type {
        const char* type_name; // Part of the file format.
        ContentKind kind;
        const char* name; // Not yet translated.
        const char* image_name;
        bool configurable = false;

        Picture picture() const { return Picture::from_data_symbol(image_name); }
    };
    using Root = TextContent;
    static constexpr const char* TYPE_KEY = "text_content";

    virtual ~TextContent() = default;

    // Its place among the page's contents of the same kind; see `Page::index_text_contents`.
    int index = 0;

    // Sets the cell's caption, and for some kinds its picture, to what the content stands for now.
    virtual void update_content(Player& player, Cell& cell) = 0;
    // Lets the user edit the settings, and tells whether they were accepted.
    virtual bool configure(Player&, Gtk::Window& /*parent*/, Cell&) { return true; }

    // `Registered` provides these.
    virtual const Type& type() const = 0;
    virtual std::shared_ptr<TextContent> clone() const = 0;
    virtual void load_from_file(const BoardBoardFile& file, const std::string& group) = 0;
    virtual void save_to_file(BoardBoardFile& file, const std::string& group) const = 0;

    static void each_field(auto) {}
};

// The settings of `TextContentStatic`, the content of every new cell. They stand here because the model, the notes
// and the commands all read them, while the class itself needs the player.
class FixedText : public TextContent {
public:
    Property<std::string> text;
    Property<I18nLang> lang = I18nLang::EN;
    Property<ConjugationGrammarCategory> grammar_category = ConjugationGrammarCategory::IGNORE;
    Property<ConjugationPerson> noun_person = ConjugationPerson::FIRST;
    Property<ConjugationNumber> noun_number = ConjugationNumber::SINGULAR;

    // A new `TextContentStatic`, which must have been registered.
    static std::shared_ptr<FixedText> create(const std::string& text = {});

    // Such as "Noun 1st person singular", translated.
    std::string grammar_description() const;

    static void each_field(auto visit) {
        visit("text", &FixedText::text);
        visit("lang", &FixedText::lang);
        visit("grammar_category", &FixedText::grammar_category);
        visit("noun_person", &FixedText::noun_person);
        visit("noun_number", &FixedText::noun_number);
    }
};

// The content that a cell's group describes. Whatever it holds, the result is usable.
std::shared_ptr<TextContent> text_content_from_file(const BoardBoardFile& file, const std::string& group);

} // namespace koralu
