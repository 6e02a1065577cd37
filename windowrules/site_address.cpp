#include "windowrules/site_address.h"

#include "text/languages.h"

std::string SiteLinkAddress() { return std::string(MakerSiteAddress) + "/"; }

std::string ManualLinkAddress(int16_t language) {
    return std::string(MakerSiteAddress) +
           (language == LanguageGerman ? "/qvx/qvx_manual_g.htm" : "/qvx/qvx_manual.htm");
}
