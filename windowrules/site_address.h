// The addresses the program names: the maker's site (the one place it is
// set), the encyclopedia article on ISO week dates, and the pages the two
// link labels open.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Scheme, "://" and host, no trailing "/"; every other address of the
// maker's pages appends its path to it.
inline constexpr std::string_view MakerSiteAddress = "http://www.example.com";

inline constexpr std::string_view IsoWeekArticleAddress = "http://en.wikipedia.org/wiki/ISO_week_date";

// lblVelmoraSystems: the site's root.
std::string SiteLinkAddress();
// lblOnlineDocumentation: the German manual for language 1, else the English one.
std::string ManualLinkAddress(int16_t language);
