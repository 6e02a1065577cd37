#include "cli/days_off_option.h"

#include <cstdio>

#include "cli/visible_text.h"
#include "compute/days_off_texts.h"
#include "text/translation.h"
#include "workdays/regions.h"

bool IsHolidayFileFailure(const HolidayMessage& m) { return m.line <= 0 && HolidayFileNotUsed(m.kind); }

namespace {

// Characters of UTF-8 text, for lining up columns.
size_t Width(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::string RegionList(const RegionIndex& index) {
    size_t code = 0, english = 0;
    for (const Region& r : index.regions) {
        if (!r.HasFile()) continue;
        code = std::max(code, Width(r.code));
        english = std::max(english, Width(r.english));
    }
    std::string out;
    for (const Region& r : index.regions) {
        if (!r.HasFile()) continue;
        out += VisibleText(r.code) + std::string(code - Width(r.code) + 2, ' ');
        out += VisibleText(r.english) + std::string(english - Width(r.english) + 2, ' ');
        out += VisibleText(r.local) + "\n";
    }
    return out;
}

}  // namespace

int RunRegionOption(const QvxOptions& o) {
    if (!o.regionList && o.region.empty()) return -1;
    const std::string folder = RegionsFolder();
    const RegionIndex index = ReadRegionIndex(folder);
    if (!index.read) {
        std::fprintf(stderr, "qvx: cannot read the list of regions: %s/index.tsv\n", VisibleText(folder).c_str());
        return 1;
    }
    if (o.regionList) {
        const std::string list = RegionList(index);
        if (std::fwrite(list.data(), 1, list.size(), stdout) != list.size() || std::fflush(stdout) != 0) {
            std::fputs("qvx: cannot write standard output\n", stderr);
            return 1;
        }
        return 0;
    }
    const Region* r = FindRegion(index, o.region);
    std::string error;
    if (r == nullptr) {
        error = "unknown region \"" + VisibleText(o.region) + "\" (qvx --region list shows the codes)";
    } else if (!r->HasFile()) {
        error = "the region " + r->code + " has no holidays of its own; its parts have:";
        for (const Region* part : RegionParts(index, r->code)) error += " " + part->code;
    }
    if (error.empty()) return -1;
    std::fprintf(stderr, "qvx: %s\n%s", error.c_str(), QvxShortUsage);
    return 2;
}

bool LoadQvxDaysOff(QvxOptions& o, std::string& messages) {
    DaysOffLoad load = LoadDaysOff(o.weekend, o.holidayFile, o.region);
    bool usable = true;
    auto report = [&](const std::string& path, const std::vector<HolidayMessage>& list) {
        const std::string file = VisibleText(path);
        for (const HolidayMessage& m : list) {
            messages += "qvx: " + file + ": " + HolidayMessageText(m, o.compute.language) + "\n";
            if (IsHolidayFileFailure(m)) usable = false;
        }
    };
    report(o.holidayFile, load.messages);
    report(load.regionFile, load.regionMessages);
    if (!usable) {
        messages += "qvx: ";
        messages += TranslateOrEnglish("nothing was computed: the holidays asked for cannot be read",
                                       o.compute.language);
        messages += "\n";
        return false;
    }
    o.daysOff = std::move(load.inForce);
    o.compute.daysOff = o.daysOff.get();
    return true;
}
