/*
 * Checks small value helpers: properties that give notice of changes, fields read from and written
 * to a key file, shortened text, translations and speech markup. Most cases compare exact output,
 * so they also fix the written form.
 */
#include "base/fields.h"
#include "base/i18n.h"
#include "base/property.h"
#include "base/scope.h"
#include "base/speech-markup.h"
#include "base/text.h"

#include <gtest/gtest.h>

namespace koralu::test {
namespace {

TEST(Property, NotifiesItsOwnListenersAndOnlyOfAChange) {
    Property<int> value = 1;
    int notices = 0;
    value.changed.connect([&] { ++notices; });
    // Copies the value but not the listeners, so setting the copy to 2 goes unnoticed. Only the
    // assignment back changes value, from 1 to 2.
    Property<int> copy = value;
    copy = 2;
    value = 1;
    EXPECT_EQ(notices, 0);
    value = copy;
    EXPECT_EQ(notices, 1);
}

struct Sample {
    Property<int> size = 7;
    Property<double> ratio = 1.5;
    Property<bool> shown = true;
    Property<I18nLang> lang = I18nLang::GL;

    // The one list of fields that both loading and saving walk through. A FieldKey puts a field in
    // a group of its own.
    static void each_field(auto visit) {
        visit("size", &Sample::size, within(0, 100));
        visit("ratio", &Sample::ratio);
        visit("shown", &Sample::shown);
        visit(FieldKey{"Other", "lang"}, &Sample::lang);
    }
};

TEST(Fields, MalformedValuesKeepTheDefaultAndUnknownCodesFallBack) {
    // Each bad value leaves the default of its field. The language code is different: "ES" is not
    // known in capitals and becomes "en", not the default GL.
    for (const std::string size : {"1.5", "abc", "-1", "99999999999"}) {
        Sample sample;
        load_fields(sample, *KeyFile::parse("[G]\nsize=" + size + "\nratio=nan\nshown=yes\n[Other]\nlang=ES\n"), "G");
        KeyFile saved;
        save_fields(sample, saved, "G");
        EXPECT_EQ(saved.to_data(), "[G]\nsize=7\nratio=1.5\nshown=true\n\n[Other]\nlang=en\n");
    }
}

TEST(Text, IsNeverCutInsideACharacter) {
    // The limit counts bytes: six "ñ" take twelve and are cut to 2 + 3 + 2, while nine digits just
    // fit.
    EXPECT_EQ(util_ellipsize_string("ññññññ", 9), "ñ...ñ");
    EXPECT_EQ(util_ellipsize_string("123456789", 9), "123456789");
    EXPECT_EQ(util_get_last_char("mañ"), U'ñ');
    EXPECT_EQ(util_get_last_char(""), 0u);
}

// One English text in two meanings: a table's, translated where it is shown, and one translated at once.
TEST(Translations, GiveEachMeaningItsOwnWordAndTheEnglishWithoutItsContext) {
    const char* next_page = NC_("page", "Next");
    const char* next_track = NC_("music", "Next");
    EXPECT_STREQ(_(next_page), "Next");
    EXPECT_EQ(i18n_english(next_track), "Next");

    i18n_apply_language(I18nLang::FR);
    // The language holds for the whole process, so English must return even if a check leaves the
    // test early.
    const Finally restore([] { i18n_apply_language(I18nLang::EN); });
    EXPECT_STRNE(_(next_page), _(next_track));
    EXPECT_STRNE(C_("grammatical number", "Number"), C_("phone number", "Number"));
}

TEST(SpeechMarkup, RateStepsUpFasterThanDown) {
    EXPECT_EQ(util_format_baratinoo_message("hi", 100, 0, 0), R"(\volume{100} \rate{1.00} \timbre{1.00} hi)");
    // One step up already gives 1.38, while five steps down give 0.75. The timbre runs against its
    // setting: 10 gives 0.67 and -10 gives 1.33.
    EXPECT_EQ(util_format_baratinoo_message("hi", 5, 1, 10), R"(\volume{5} \rate{1.38} \timbre{0.67} hi)");
    EXPECT_EQ(util_format_baratinoo_message("hi", 5, -5, -10), R"(\volume{5} \rate{0.75} \timbre{1.33} hi)");
}

} // namespace
} // namespace koralu::test
