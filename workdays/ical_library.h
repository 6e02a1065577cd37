// libical, loaded when the first iCalendar file is read rather than by the
// dynamic loader at every start: it and the ICU libraries it needs take
// longer to load than a whole computation without holidays. Its headers
// give the types; its functions are reached through this table.
#pragma once

#include <libical/ical.h>

struct IcalLibrary {
#define QUORVEX_ICAL_FUNCTIONS(X)                                                                        \
    X(icalerror_set_errors_are_fatal) X(icalerror_clear_errno) X(icalparser_new) X(icalparser_free)      \
    X(icalparser_add_line) X(icalcomponent_new) X(icalcomponent_free) X(icalcomponent_add_property)      \
    X(icalcomponent_remove_property) X(icalcomponent_get_first_property)                                 \
    X(icalcomponent_get_next_property) X(icalcomponent_get_status) X(icalcomponent_get_summary)          \
    X(icalproperty_isa) X(icalproperty_new) X(icalproperty_get_value) X(icalproperty_set_value)          \
    X(icalvalue_new_clone) X(icalproperty_get_first_parameter) X(icalparameter_get_xlicerrortype)       \
    X(icalproperty_get_dtstart) X(icalproperty_get_dtend)                                                \
    X(icalproperty_get_duration) X(icalproperty_get_exdate) X(icalproperty_get_rdate)                    \
    X(icalproperty_get_rrule) X(icaltime_null_time) X(icaltime_is_null_time)                             \
    X(icalrecurrencetype_month_is_leap) X(icalrecurrencetype_month_month)                                \
    X(icalrecurrencetype_day_day_of_week) X(icalrecurrencetype_day_position)
#define QUORVEX_ICAL_MEMBER(name) decltype(&::name) name = nullptr;
    QUORVEX_ICAL_FUNCTIONS(QUORVEX_ICAL_MEMBER)
#undef QUORVEX_ICAL_MEMBER
};

// The library with its errors made not fatal, loaded once for all threads;
// nullptr when it or one of its functions cannot be found.
const IcalLibrary* Ical();
