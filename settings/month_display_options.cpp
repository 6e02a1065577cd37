#include "settings/month_display_options.h"

#include <utility>

void ApplyMonthDisplayOptions(MonthDisplayLink& link, const MonthDisplayOptions& options) {
    link.held = options;
    if (link.selectInWindow) link.selectInWindow(options);
}

MonthDisplayOptions CurrentMonthDisplayOptions(const MonthDisplayLink& link) {
    return link.readWindow ? link.readWindow() : link.held;
}

void AttachMonthDisplayWindow(MonthDisplayLink& link,
                              std::function<MonthDisplayOptions()> readWindow,
                              std::function<void(const MonthDisplayOptions&)> selectInWindow) {
    link.readWindow = std::move(readWindow);
    link.selectInWindow = std::move(selectInWindow);
    if (link.selectInWindow) link.selectInWindow(link.held);
}
