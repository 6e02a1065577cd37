// The readers of the forms that have a long form (the world's calendars):
// byte 0 picks the form, the rest is the text. A text read is a day number
// inside the range whose written text, with and without the suffix, and
// whose long form in every language read back as the same day.
#include <string>

#include "calendar/form_table.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr size_t LongFormCount() {
    size_t n = 0;
    for (const DateForm& form : kDateForms) n += form.longForm != nullptr;
    return n;
}

const DateForm& LongFormRow(size_t index) {
    for (const DateForm& form : kDateForms)
        if (form.longForm != nullptr && index-- == 0) return form;
    return kDateForms[0];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static_assert(LongFormCount() > 0);
    if (size < 1) return 0;
    const DateForm& form = LongFormRow(data[0] % LongFormCount());
    const FormTextOptions options;
    EuroDate record;
    const ReadStatus status = form.read(AsText(data + 1, size - 1), options, record);
    FUZZ_CHECK(status == ReadStatus::Read || status == ReadStatus::NotValid ||
               status == ReadStatus::OutOfRange);
    if (status != ReadStatus::Read) return 0;
    FUZZ_CHECK(record.Jdn >= MinJdn && record.Jdn <= MaxJdn);
    EuroDate written;
    written.Jdn = record.Jdn;
    const std::string text = FormText(form, written, options);
    for (const std::string& again : {text, text + std::string(form.suffix)}) {
        EuroDate back;
        FUZZ_CHECK(form.read(again, options, back) == ReadStatus::Read);
        FUZZ_CHECK(back.Jdn == record.Jdn);
    }
    if (form.readsNames) {
        for (int16_t language = 0; language < 3; ++language) {
            EuroDate back;
            FUZZ_CHECK(form.read(form.longForm(record.Jdn, language), options, back) == ReadStatus::Read);
            FUZZ_CHECK(back.Jdn == record.Jdn);
        }
    }
    return 0;
}
