#include "compute/start_up_tables.h"

#include "calendar/date_record.h"
#include "compute/report_words.h"
#include "compute/validation_messages.h"
#include "text/program_text.h"
#include "text/translation.h"

int32_t LoadProgramTextsAndTables(std::string_view fileName, std::string_view folder) {
    const int32_t loaded = LoadProgramText(fileName, folder);
    if (loaded <= 0) return loaded;
    FillTranslationTable();
    InitCalendarTables();
    BuildValidationMessages();
    BuildReportWords();
    return loaded;
}
