// The validation texts and the box that shows them.
#include "compute_test_support.h"

namespace {

// A few messages in full, one of each kind and language; the others are
// held to the shape checks below rather than restated.
TEST_F(ComputeTest, ValidationTextsSampleRows) {
    const struct {
        int16_t language;
        int16_t number;
        const char* text;
    } rows[] = {
        {0, 0,
         "If both the first date and the second date are specified\r\nthen the date difference window must be "
         "empty."},
        {0, 4, "Date difference is not valid."},
        {1, 2, "Erstes Datum ist in dem ISO 8601 Week Kalender nicht zulaessig."},
        {1, 9, "Das Resultat liegt ausserhalb des erlaubten Bereichs."},
        {2, 6,
         "La segunda fecha no es v\xc3\xa1lida en el calendario espec\xc3\xad"
         "ficado."},
        {2, 8, "La segunda fecha est\xc3\xa1 fuera de rango."},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ValidationMessage(r.language, r.number), r.text)
            << "language " << r.language << " message " << r.number;
}

TEST_F(ComputeTest, ValidationNumbersOutsideTheTableGiveNoText) {
    const struct {
        int16_t language;
        int16_t number;
    } outside[] = {{LanguageCount, 0}, {0, ValidationMessageCount}, {-1, 1}, {0, -1}};
    for (const auto& o : outside)
        EXPECT_EQ(ValidationMessage(o.language, o.number), "")
            << "language " << o.language << " message " << o.number;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Every message exists in every language as a sentence of its own, and what
// is not translated (the line break, the calendar's name, any format mark)
// stands the same in each language.
TEST_F(ComputeTest, ValidationTextsHaveOneShapeInEveryLanguage) {
    const char* const fixed[] = {"\r\n", "ISO 8601", "%"};
    for (int16_t number = 0; number < ValidationMessageCount; ++number) {
        const std::string& english = ValidationMessage(0, number);
        for (int16_t language = 0; language < LanguageCount; ++language) {
            const std::string& text = ValidationMessage(language, number);
            SCOPED_TRACE(testing::Message() << "language " << language << " message " << number);
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text.back(), '.');
            EXPECT_EQ(Occurrences(text, "\n"), Occurrences(text, "\r\n")) << "a bare LF or CR";
            EXPECT_EQ(Occurrences(text, "\r"), Occurrences(text, "\r\n")) << "a bare LF or CR";
            for (const char* part : fixed)
                EXPECT_EQ(Occurrences(text, part), Occurrences(english, part)) << part;
            for (int16_t other = 0; other < number; ++other)
                EXPECT_NE(text, ValidationMessage(language, other)) << "same text as message " << other;
        }
    }
}

TEST_F(ComputeTest, ValidationBoxTitleAndButtons) {
    const struct {
        int16_t language;
        const char* title;
        const char* text;
    } rows[] = {{0, "Error!", "Result is out of range."},
                {1, "Fehler!", "Das Resultat liegt ausserhalb des erlaubten Bereichs."},
                {2,
                 "\xc2\xa1"
                 "Error!",
                 "El resultado est\xc3\xa1 fuera de rango."},
                {7, "!", ""}};
    for (const auto& r : rows) {
        MemoryWindow w;
        ShowValidationMessage(w, 9, r.language);
        ASSERT_EQ(w.messages.size(), 1u);
        EXPECT_EQ(w.messages[0].title, r.title);
        EXPECT_EQ(w.messages[0].text, r.text);
        EXPECT_EQ(w.messages[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(w.messages[0].icon, MessageIcon::None);
    }
}

TEST_F(ComputeTest, BuildingTwiceIsHarmless) {
    BuildValidationMessages();
    EXPECT_EQ(ValidationMessage(0, 4), "Date difference is not valid.");
}

}  // namespace
