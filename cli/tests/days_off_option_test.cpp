// Which holiday file messages stop qvx, and the words of every message, by
// the table of message kinds: a kind added there is covered here too.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cli/days_off_option.h"
#include "compute/days_off_texts.h"
#include "compute/start_up_tables.h"
#include "text/translation.h"
#include "workdays/holiday_messages.h"

namespace {

using K = HolidayMessageKind;

TEST(QvxDaysOffMessages, TheFileIsUnusableByTheTableOfKinds) {
    ASSERT_GT(LoadProgramTextsAndTables("qvx.dat"), 0);
    std::set<K> stopping;
    for (const HolidayMessageRow& row : HolidayMessageRows()) {
        SCOPED_TRACE(row.english);
        EXPECT_EQ(IsHolidayFileFailure({0, row.kind}), row.fileNotUsed);
        EXPECT_FALSE(IsHolidayFileFailure({7, row.kind})) << "a message of one line is a warning";
        if (row.fileNotUsed) stopping.insert(row.kind);
        // One wording for the window and qvx, in each language.
        EXPECT_EQ(HolidayMessageText({0, row.kind}, 0), row.english);
        for (const int16_t language : {int16_t{1}, int16_t{2}}) {
            EXPECT_NE(HolidayMessageText({0, row.kind}, language), row.english) << language;
            EXPECT_EQ(std::string(TranslateOrEnglish(row.english, language)),
                      HolidayMessageText({0, row.kind}, language));
        }
    }
    for (const K kind : {K::FileMissing, K::FileUnreadable, K::FileTooLarge, K::NotACalendar})
        EXPECT_EQ(stopping.count(kind), 1u) << EnglishHolidayMessage(kind);
    // An empty file, a bad line or a left-out event leave the rest in use.
    for (const K kind : {K::NoHolidays, K::TooManyHolidays, K::MoreMessages, K::NotADate, K::CalendarError,
                         K::TimedEvent, K::RuleNotSupported, K::RuleCut})
        EXPECT_EQ(stopping.count(kind), 0u) << EnglishHolidayMessage(kind);
    EXPECT_STREQ(EnglishHolidayMessage(K(-1)), "");
    EXPECT_FALSE(HolidayFileNotUsed(K(-1)));
}

}  // namespace
