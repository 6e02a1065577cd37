// Loading the program text file and fetching numbered texts through the
// program text library.

#include "text/program_text.h"

#include <unistd.h>

#include <array>

#include "text/text_library.h"

int16_t intTextLanguage = 0;

namespace {

constexpr int32_t kBufferSize = 1024;
constexpr size_t kMaxExecutablePath = 64 * 1024;

std::string ReadExecutableFolder() {
    // The link's target is read with a buffer that grows until it holds the
    // whole path (readlink fills the buffer when the path does not fit).
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", target.data(), target.size());
        if (n <= 0) return {};
        if (size_t(n) < target.size()) {
            target.resize(size_t(n));
            break;
        }
        if (target.size() >= kMaxExecutablePath) return {};
        target.resize(target.size() * 4);
    }
    const size_t slash = target.rfind('/');
    if (slash == std::string::npos) return {};
    // The folder without its trailing slashes, "/" itself for the root.
    const size_t end = target.find_last_not_of('/', slash);
    return end == std::string::npos ? std::string("/") : target.substr(0, end + 1);
}

}  // namespace

std::string ExecutableFolder() {
    // The running executable stays where it was started from: read once.
    static const std::string folder = ReadExecutableFolder();
    return folder;
}

std::string ProgramTextPath(std::string_view fileName, std::string_view folder) {
    std::string path(folder.empty() ? ExecutableFolder() : std::string(folder));
    if (!path.empty() && path.back() != '/') path += '/';
    path += fileName;
    return path;
}

int32_t LoadProgramText(std::string_view fileName, std::string_view folder) {
    const std::string path = ProgramTextPath(fileName, folder);
    // A NUL inside the name would make lt open a different file.
    if (path.find('\0') != std::string::npos) {
        lt(nullptr, 0);  // drop texts of an earlier load, as any failed load does
        return -1;
    }
    return lt(path.c_str(), 0);
}

std::string ProgramTextLoadMessage(int32_t r, std::string_view path) {
    // 64-bit so that the line number of any 32-bit result is exact.
    const int64_t r64 = r;
    if (r > 0) return {};
    switch (r) {
        case 0:
            return "No program text was read.";
        case -1:
            return "Cannot open file containing program text.\r\n" + std::string(path);
        case -2:
            return "Particular memory allocation error.";
        case -3:
            return "Too much program text.";
        case -4:
            return "Text not recovered.";
        case -6:
            return "File is empty.";
        case -7:
            return "Error reading file.";
        case -8:
            return "General memory allocation error.";
        default:
            break;
    }
    if (r < -1500) return "Duplicate in program text at line " + std::to_string(-(r64 + 1500)) + ".";
    if (r < -1000) return "String too long at line " + std::to_string(-(r64 + 1000)) + ".";
    if (r <= -501) return "Missing string at line " + std::to_string(-(r64 + 500)) + ".";
    return "Error " + std::to_string(r);
}

void AppendProgramText(std::string& out, int16_t number) {
    // A buffer of each call's own: texts are fetched on several threads.
    std::array<char, kBufferSize> buffer;
    const int32_t n = gt(number, intTextLanguage, buffer.data(), kBufferSize, 1);
    if (n <= 0) return;
    const std::string_view text(buffer.data(), static_cast<size_t>(n));
    if (text != "~") out.append(text);
}

std::string GetProgramText(int16_t number) {
    std::string text;
    AppendProgramText(text, number);
    return text;
}
