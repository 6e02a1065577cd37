// The numbers of the program texts (qvx.dat) that the program fetches, by
// what each text says.
#pragma once

#include <cstdint>

// The month display and its copy: the heading of the ISO week dates and
// the captions of the button that shows or hides them.
inline constexpr int16_t TextIsoWeekDates = 13;
inline constexpr int16_t TextShowIsoWeekDates = 14;
inline constexpr int16_t TextHideIsoWeekDates = 15;

// Reset's question, in three lines.
inline constexpr int16_t TextResetGoesBackToDefaults = 18;
inline constexpr int16_t TextResetDeletesSettingsFile = 19;
inline constexpr int16_t TextResetQuestion = 20;

// Month arithmetic refused: two dates given; the fields in different
// calendars; a form without months.
inline constexpr int16_t TextMonthsTakeOneDate = 21;
inline constexpr int16_t TextMonthsDaysNowSelected = 22;
inline constexpr int16_t TextMonthsNeedOneCalendar = 23;
inline constexpr int16_t TextMonthsSetTheEmptyField = 24;
inline constexpr int16_t TextMonthsThreeFormsOnly = 25;
inline constexpr int16_t TextMonthsTheThreeForms = 26;
inline constexpr int16_t TextMonthsSelectDays = 27;

// A calendar option put back because its field could not be read.
inline constexpr int16_t TextChangeCalendarTitle = 150;
inline constexpr int16_t TextFirstDateNotChanged = 156;
inline constexpr int16_t TextSecondDateNotChanged = 157;

// The name of the program's folder in the user's configuration folder.
inline constexpr int16_t TextSettingsFolderName = 310;
