// The two link labels of the main window open web pages in the user's
// default browser.
//
// Entry points for the main window:
//
//   OpenWebPage(address)
//       Opens the address ("http:" becomes "https:") with the desktop's
//       opener, xdg-open, started directly with the address as its one
//       argument (no shell). A failure, when xdg-open cannot start or ends
//       with an error, is shown in the "Cannot launch web browser" box.
//
//   lblVelmoraSystems_Click()      opens SiteLinkAddress()
//   lblOnlineDocumentation_Click() opens ManualLinkAddress(intLanguage)
#pragma once

#include <string>

#include "windowrules/weblink.h"

void OpenWebPage(const std::string& address);
void lblVelmoraSystems_Click();
void lblOnlineDocumentation_Click();

// Starts xdg-open with the address and reports the result when it ends.
void DesktopWebPageLauncher(const std::string& address, WebPageReport report);
// Tests put their own launcher in; an empty one restores xdg-open.
void SetWebPageLauncher(WebPageLauncher launcher);
