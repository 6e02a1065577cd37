// Opening a web page in the user's browser and reporting why it could not
// be opened. The launch itself is handed in, so that the rules here run
// without a desktop and no test starts a browser.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Result numbers of a launch: above 32 the page was handed to a browser;
// below 33 the reason it was not.
inline constexpr int32_t LaunchSucceeded = 42;
inline constexpr int32_t LaunchNoAssociation = 31;  // no program opens such addresses
inline constexpr int32_t LaunchOutOfMemory = 8;
inline constexpr int32_t LaunchNotFound = 2;
inline constexpr int32_t LaunchFailed = 0;  // any other failure

inline constexpr std::string_view WebLaunchErrorTitle = "Cannot launch web browser";

// Every "http:", in any mix of cases, becomes "https:".
std::string SecureAddress(std::string_view address);

// The text after the last "." of the name after the last "\" (the whole
// path when it has none); "" when the name has no ".". Only "\" separates:
// for an address the extension is whatever follows its last ".".
std::string GetFileExtension(std::string_view path, bool lower);

// The message for a failed launch; "" for a result above 32.
std::string WebLaunchErrorMessage(int32_t result, std::string_view extension);

// The result of the desktop's opener (xdg-open) ending with exitStatus.
int32_t OpenerExitResult(int exitStatus);

// A launcher opens address and calls report with the result, at once or
// when it is known (a launcher that runs a program reports when it ends).
using WebPageReport = std::function<void(int32_t result)>;
using WebPageLauncher = std::function<void(const std::string& address, WebPageReport report)>;
using WebPageMessage = std::function<void(const std::string& title, const std::string& text)>;

// Rewrites the scheme, launches, and on a result below 33 shows the message
// through message.
void OpenWebPage(std::string_view address, const WebPageLauncher& launch, const WebPageMessage& message);
