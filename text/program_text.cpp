// Loading the program text file and fetching numbered texts through the
// program text library.

#include "text/program_text.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "text/text_library.h"

int16_t intTextLanguage = 0;

namespace {

constexpr int32_t kBufferSize = 1024;

}  // namespace

std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) return {};
    const std::filesystem::path folder = exe.parent_path();
    if (folder.empty()) return {};
    return folder.string();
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
