#include "windowrules/weblink.h"

#include <new>

#include "calendar/text_utils.h"

std::string SecureAddress(std::string_view address) {
    constexpr std::string_view kHttp = "http:";
    std::string out;
    out.reserve(address.size() + 8);
    size_t i = 0;
    while (i < address.size()) {
        if (StartsWithIgnoringCase(address.substr(i), kHttp)) {
            out += "https:";
            i += kHttp.size();
        } else {
            out += address[i++];
        }
    }
    return out;
}

std::string GetFileExtension(std::string_view path, bool lower) {
    const size_t slash = path.rfind('\\');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return "";
    std::string ext(name.substr(dot + 1));
    if (lower) {
        for (char& c : ext) c = LowerAscii(c);
    }
    return ext;
}

std::string WebLaunchErrorMessage(int32_t result, std::string_view extension) {
    if (result > 32) return "";
    std::string text = "Error launching web browser, error code = " + std::to_string(result) + ".";
    switch (result) {
        case LaunchNoAssociation:
            text += "\r\n\r\nFile extension '";
            text += extension;
            text += "' is not associated with any application program.";
            break;
        case LaunchOutOfMemory:
            text += "\r\n\r\nOut of memory.";
            break;
        case LaunchNotFound:
            text += "\r\n\r\nPlease try once more.";
            break;
        default:
            break;
    }
    return text;
}

int32_t OpenerExitResult(int exitStatus) {
    switch (exitStatus) {
        case 0:
            return LaunchSucceeded;
        case 2:
            return LaunchNotFound;  // the address could not be found
        case 3:
            return LaunchNoAssociation;  // no program to open it with
        default:
            return LaunchFailed;  // 1 usage, 4 the action failed
    }
}

void OpenWebPage(std::string_view address, const WebPageLauncher& launch, const WebPageMessage& message) {
    const std::string secure = SecureAddress(address);
    const std::string extension = GetFileExtension(secure, true);
    auto report = [extension, message](int32_t result) {
        if (result > 32) return;
        message(std::string(WebLaunchErrorTitle), WebLaunchErrorMessage(result, extension));
    };
    try {
        launch(secure, report);
    } catch (const std::bad_alloc&) {
        report(LaunchOutOfMemory);
    }
}
