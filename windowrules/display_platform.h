// The window-system platform Qt will start on, read before the application
// exists: its -platform argument, else QT_QPA_PLATFORM, else the desktop's.
#pragma once

#include <string>
#include <string_view>

// The platform's name in lower case, without its options ("offscreen" for
// "offscreen:fontengine=freetype", the first of a list "wayland;xcb"), or
// an empty text for the desktop's own. argv is the command line as main()
// has it; environment is QT_QPA_PLATFORM's value or null.
std::string QtPlatformName(int argc, const char* const* argv, const char* environment);

// Whether the platform connects to a display server while the application
// starts: every one but the in-memory platforms offscreen and minimal.
bool PlatformConnectsToDisplay(std::string_view name);
