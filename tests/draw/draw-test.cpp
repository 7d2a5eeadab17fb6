/*
 * Tests the drawing helpers: colours, scaling, blur, fonts, text layout and pictures. Fast or
 * intricate code is held against a slow, plain version written here, as with the blur and the
 * breaking into two lines; other tests compare with worked numbers or with pixels drawn another
 * way. Text is measured with whatever font was last set on the cairo context, so the tests that
 * measure set a font first.
 */
#include "base/text.h"
#include "draw/blur.h"
#include "draw/fonts.h"
#include "draw/images.h"
#include "draw/text.h"
#include "support/pixels.h"
#include "support/run-tests.h"

#include <gtest/gtest.h>

#include <random>

namespace koralu::test {
namespace {

TEST(Color, TextFormSurvivesAndMalformedTextIsBlack) {
    for (unsigned level = 0; level < 256; ++level)
        EXPECT_EQ(Color::from_hex(Color::rgb(level).to_hex()), Color::rgb(level));
    // Six digits gain an opaque alpha, eight keep their own, and the leading "#" makes the text
    // malformed, which gives opaque black. Only the first pair names its type; the others take it
    // from there.
    for (const auto& [text, written] :
         {std::pair{"fafafa", "FAFAFAFF"}, {"00968880", "00968880"}, {"#FF0000", "000000FF"}})
        EXPECT_EQ(Color::from_hex(text).to_hex(), written);
}

TEST(ScaleSize, FitsCoversAndNeverVanishes) {
    // To fit, 200 by 100 is halved to 100 by 50 and centred at (100 - 50) / 2 = 25. To cover, it
    // keeps its size and hangs over by 50 on the left and right.
    EXPECT_EQ(util_get_scale_size({100, 100}, false, {200, 100}), (Rect{0, 25, 100, 50}));
    EXPECT_EQ(util_get_scale_size({100, 100}, true, {200, 100}), (Rect{-50, 0, 200, 100}));
    // A width of -1 leaves that side free: 50 / 200 gives a quarter, so the width becomes 25.
    EXPECT_EQ(util_get_scale_size({-1, 50}, false, {100, 200}), (Rect{0, 0, 25, 50}));
    // Scaled by 1/500 the height would round to 0, so it is held at 1; the offset 4.5 is cut to 4.
    EXPECT_EQ(util_get_scale_size({10, 10}, false, {5000, 1}), (Rect{0, 4, 10, 1}));
}

TEST(Blur, EqualsThreePlainBoxBlurs) {
    constexpr int SIDE = 40;
    // Radius 1 makes the first box a plain copy, and 50 reaches past both edges of the mask at
    // once.
    for (const int radius : {1, 3, 50}) {
        // Cairo pads A8 rows to a multiple of 4 bytes. 40 is one, so rows follow each other
        // without gaps and y * SIDE + x finds a pixel; another SIDE may break this.
        const Image mask = make_image({SIDE, SIDE}, Cairo::FORMAT_A8);
        std::mt19937 random(radius);
        std::generate_n(mask->get_data() + 15 * SIDE, 5 * SIDE, random);
        std::vector<int> expected(mask->get_data(), mask->get_data() + SIDE * SIDE);
        // Each blur takes two passes, one for each direction, so the six entries are three blurs.
        // Six transpositions also leave the mask the right way round.
        for (const int box : {radius - 1, radius - 1, radius, radius, radius, radius}) {
            const std::vector<int> before = expected;
            for (int y = 0; y < SIDE; ++y)
                for (int x = 0; x < SIDE; ++x) {
                    int sum = 0;
                    // Beyond the edge the nearest edge pixel is repeated, so each sum has 2 * box
                    // + 1 terms.
                    for (int i = x - box; i <= x + box; ++i)
                        sum += before[y * SIDE + std::clamp(i, 0, SIDE - 1)];
                    expected[x * SIDE + y] = sum / (2 * box + 1); // Transposed, so the next pass runs the other way.
                }
        }
        ngraphics_blur_mask(mask, radius);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), mask->get_data())) << radius;
    }
}

TEST(Fonts, TheDefaultCellFontIsInstalledAndUnknownOnesFallBack) {
    const auto face = [](const char* family, const char* style) { return fonts_get_face(family, style)->cobj(); };
    EXPECT_NE(face("Dosis", "Regular"), face("Roboto", "Regular"));
    // An unknown style falls back to Roboto, not to another style of Dosis.
    EXPECT_EQ(face("Dosis", "Wavy"), face("Roboto", "Regular"));
    EXPECT_EQ(face("dosis", "Regular"), face("Roboto", "Regular"));
    EXPECT_EQ(take_warnings(), (std::vector<std::string>{"fonts:84: Font style not found: Dosis (Wavy)",
                                                         "fonts:87: Font family not found: dosis"}));
}

// Every family that can show Cyrillic is shipped, and shows it in each of its styles.
TEST(Fonts, TheCyrillicFamiliesAreInstalledWithTheirCyrillicLetters) {
    const auto shows_cyrillic = [](const FontsFontStyle& style) {
        const Canvas cr = Cairo::Context::create(make_image({10, 10}));
        // The scaled font is taken from the context below, so the font must be set first.
        Font{style.face, 20}.set_on(cr);
        std::vector<Cairo::Glyph> glyphs;
        std::vector<Cairo::TextCluster> clusters;
        Cairo::TextClusterFlags flags{};
        cr->get_scaled_font()->text_to_glyphs(0, 0, "яЖ", glyphs, clusters, flags);
        return glyphs.size() == 2 && glyphs[0].index != 0 && glyphs[1].index != 0; // 0 is the missing glyph.
    };
    for (const auto& [family, styles] : std::initializer_list<std::pair<const char*, std::vector<const char*>>>{
             {"Arimo", {"Regular", "Bold"}},
             {"Bad Script", {"Regular"}},
             {"Cuprum", {"Regular", "Bold", "Medium Italic"}},
             {"Exo 2", {"Regular", "Bold", "Thin", "Black Italic"}},
             {"Lora", {"Regular", "Bold", "SemiBold"}},
             {"Neucha", {"Regular"}},
             {"Noto Sans", {"Regular", "Bold"}},
             {"Open Sans", {"Regular", "Bold"}},
             {"PT Sans", {"Regular", "Bold"}},
             {"PT Sans Narrow", {"Regular", "Bold"}},
             {"Roboto", {"Regular", "Bold"}},
             {"Roboto Condensed", {"Regular", "Bold"}},
             {"Roboto Slab", {"Regular", "Bold"}}}) {
        // The assertion ends the test for a missing family, since found is dereferenced next.
        const auto found = fonts_find_family(family);
        ASSERT_TRUE(found) << family;
        EXPECT_TRUE(found->russian) << family;
        for (const char* name : styles) {
            const auto style = found->find_style(name);
            EXPECT_TRUE(style && shows_cyrillic(*style)) << family << " " << name;
        }
    }
}

TEST(Fonts, RobotoStandsInForAFamilyWithoutCyrillic) {
    // The accented Latin word keeps Dosis: it is Cyrillic that calls for Roboto, in the same
    // style, and a family with Cyrillic letters keeps its own face.
    for (const auto& [family, text, used] :
         {std::tuple{"Dosis", "1 яблоко", "Roboto"}, {"Dosis", "jalapeño", "Dosis"}, {"Open Sans", "я", "Open Sans"}})
        EXPECT_EQ(fonts_face_for_text(fonts_get_face(family, "Bold"), text), fonts_get_face(used, "Bold")) << text;
}

TEST(Text, WrapsAtTheWidthAndAtNewlinesWhateverItsBytes) {
    const Canvas cr = Cairo::Context::create(make_image({10, 10}));
    Font{fonts_get_face("Roboto", "Regular"), 20}.set_on(cr);
    const double capital = text_extents(cr, "A").height;
    // Lines are one capital high with a gap as high between them, so 1, 2 and 3 lines take 1, 3
    // and 5 capitals. A word wider than the limit is not split but gets a line of its own.
    for (const auto& [text, lines] : {std::pair{"one  two", 1},
                                      {"one two three four", 2},
                                      {"a\nb\nc", 3},
                                      {"\xFF\uFFFF", 1},
                                      {"wider_than_the_whole_line", 1},
                                      {"a wider_than_the_whole_line", 2}}) {
        EXPECT_DOUBLE_EQ(multi_line_text_height(cr, text, {.max_width = 100}), capital * (2 * lines - 1)) << text;
        // Run only to see that drawing copes with the same text; the pixels are not checked.
        ui_label_draw_multi_line_text(cr, text, {}, {.max_width = 100});
    }
}

// Control characters have no glyph: cairo would draw a box for each.
TEST(Text, ABreakOrAControlCharacterDrawsAsASpaceOnOneLineAndBreaksAWrappedOne) {
    const auto drawn = [](const std::string& text, bool wrapped) {
        const Image image = make_image({200, 60});
        const Canvas cr = Cairo::Context::create(image);
        Font{fonts_get_face("Roboto", "Regular"), 20}.set_on(cr);
        if (wrapped)
            ui_label_draw_multi_line_text(cr, text, {}, {.max_width = 200});
        else
            show_text_at(cr, {0, 30}, text);
        // Cairo may hold back drawing until a flush, so the bytes are read only after it.
        image->flush();
        return std::string(reinterpret_cast<const char*>(image->get_data()), image->get_stride() * 60);
    };
    // On one line "\r\n" becomes two spaces, one for each character, but when wrapping it is a
    // single break. Comparing inside EXPECT_TRUE keeps the raw pixels out of a failure message.
    for (const auto& [text, wrapped, same_as] : {std::tuple{"two\nlines", false, "two lines"},
                                                 {"two\r\nlines", false, "two  lines"},
                                                 {"tab\tbed", false, "tab bed"},
                                                 {"two\r\nlines", true, "two\nlines"}})
        EXPECT_TRUE(drawn(text, wrapped) == drawn(same_as, wrapped)) << text;
}

// Every break measured whole, as its lines would be drawn: slow, but plainly right.
std::vector<std::string> two_lines_measured_whole(const std::string& text, const Advance& advance) {
    std::vector<std::string> words;
    for (const WrapWord& word : wrap_words(text))
        if (!word.text.empty())
            words.push_back(word.text);
    std::vector<std::string> best;
    double narrowest = INFINITY;
    // Both lines get at least one word, so with fewer than two words the loop does not run and the
    // result is empty.
    for (std::size_t cut = 1; cut < words.size(); ++cut) {
        std::vector<std::string> lines{string_join(std::span(words).first(cut), " "),
                                       string_join(std::span(words).subspan(cut), " ")};
        if (const double wider = std::max(advance(lines[0]), advance(lines[1])); wider < narrowest)
            narrowest = wider, best = std::move(lines);
    }
    return best;
}

TEST(Text, TwoLinesBreakWhereTheWiderIsTheNarrowestAsIfEachBreakWereMeasuredWhole) {
    const auto length = [](const std::string& text) { return static_cast<double>(text.size()); };
    // With bytes as widths, the cuts after "a", "bb" and "ccc" give wider lines of 11, 8 and 8;
    // the earlier 8 wins.
    EXPECT_EQ(in_two_lines(" a  bb\nccc dddd ", length), (std::vector<std::string>{"a bb", "ccc dddd"}))
        << "the first of two that are as narrow";
    EXPECT_EQ(in_two_lines("  one\n", length), std::vector<std::string>{});

    std::vector<std::string> texts{
        "ti voglio bene", "mi dispiace tanto davvero", "до свидания мой друг",   "a b a",
        "W iii W",        "tab\tbed and\rmore",        "\xFF broken \xC3 bytes", "jalapeño y café"};
    // The default seed is fixed, so a failure can be repeated.
    std::mt19937 random;
    std::string words;
    for (int word = 0; word < 300; ++word)
        words += std::string(1 + random() % 12, static_cast<char>('a' + random() % 26)) + " ";
    texts.push_back(words);
    for (const auto& [family, style] : {std::pair{"Roboto", "Regular"}, {"Dosis", "Bold"}, {"Open Sans", "Italic"}})
        for (const double size : {7.3, 20.0, 33.337, 61.0}) {
            const Canvas cr = Cairo::Context::create(make_image({1, 1}));
            Font{fonts_get_face(family, style), size}.set_on(cr);
            const auto advance = [&](const std::string& text) { return text_extents(cr, text).x_advance; };
            for (const std::string& text : texts)
                EXPECT_EQ(in_two_lines(text, advance), two_lines_measured_whole(text, advance))
                    << text.substr(0, 40) << " in " << family << " at " << size;
        }
}

TEST(Text, TwoLinesMeasureEachWordOnceHoweverManyBreaksAreWeighed) {
    std::string text;
    for (int word = 0; word < 2000; ++word)
        text += "word" + std::to_string(word) + " ";
    std::size_t measured = 0;
    const auto lines = in_two_lines(text, [&](const std::string& piece) {
        measured += piece.size();
        return static_cast<double>(piece.size());
    });
    EXPECT_EQ(lines.size(), 2u);
    // Each word measured once leaves the 2000 spaces to spare. Measuring both lines whole for each
    // of the 1999 breaks would come to nearly 2000 times the text.
    EXPECT_LE(measured, text.size()) << "bytes measured";
}

TEST(Text, OriginsLandOnWholeDevicePixelsAtAnyScale) {
    const Canvas cr = Cairo::Context::create(make_image({10, 10}));
    // Rounding happens in device pixels, halves away from zero: at scale 2, 10.3 is 20.6 on the
    // device, goes to 21, and comes back as 10.5.
    for (const auto& [scale, from, to] : {std::tuple{1.0, Point{10.5, 3.49}, Point{11, 3}},
                                          {1.0, Point{-2.5, 0}, Point{-3, 0}},
                                          {2.0, Point{10.3, 0}, Point{10.5, 0}}}) {
        // The context is shared by the cases, and scale() multiplies what is already set.
        cr->set_identity_matrix();
        cr->scale(scale, scale);
        const Point snapped = ui_snap_to_pixel(cr, from);
        EXPECT_EQ(std::pair(snapped.x, snapped.y), std::pair(to.x, to.y)) << from.x << " at " << scale;
    }
}

TEST(Images, HalfTransparentColourSurvivesPng) {
    const Image image = make_image({2, 2});
    const Canvas cr = Cairo::Context::create(image);
    // Cairo stores colours multiplied by their alpha and PNG does not, so the round trip must
    // divide and multiply again without shifting the value.
    Color{1, 0, 0, 0.5}.set_on(cr);
    cr->paint();
    const std::string png = encode_png(pixbuf_from_image(image)).value();
    EXPECT_EQ(pixel_at(image_from_pixbuf(decode_pixbuf(png)), 0, 0), pixel_at(image, 0, 0));
    EXPECT_FALSE(decode_pixbuf("not a picture"));
}

} // namespace
} // namespace koralu::test
