// The program text library on well-formed and broken files.

#include "text/text_library.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "text/languages.h"
#include "text/tests/temp_folder.h"

namespace {

std::string Repeat(std::string_view piece, size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) s += piece;
    return s;
}

// count comment lines, then last.
std::string CommentsThen(size_t count, std::string_view last) {
    return Repeat("# filler\n", count) + std::string(last);
}

// Entries "k en text k" for k = 1..count, one a line.
std::string Entries(int count) {
    std::string s;
    for (int k = 1; k <= count; ++k) s += std::to_string(k) + " en text " + std::to_string(k) + "\n";
    return s;
}

// The text of number in language as gt gives it, "" when none.
std::string Fetch(int32_t number, int32_t language) {
    std::array<char, 1024> buffer{};
    const int32_t n = gt(number, language, buffer.data(), 1024, 1);
    return n > 0 ? std::string(buffer.data(), static_cast<size_t>(n)) : std::string();
}

bool IsDocumentedResult(int32_t r) {
    return r >= 0 || r == -3 || r == -4 || r == -6 || (r <= -501 && r >= -2000);
}

struct FileCase {
    const char* name;
    std::string contents;
    int32_t expected;
};

const std::vector<FileCase>& FileCases() {
    static const std::vector<FileCase> cases = {
        // Loaded.
        {"one entry", "13 en Hello\n", 1},
        {"three languages with CR LF and byte order mark",
         "\xEF\xBB\xBF"
         "13 en Hello\r\n13 de Hallo\r\n13 es Hola\r\n",
         3},
        {"no line end after the last entry", "13 en Hello", 1},
        {"blanks and tabs around the fields", "  \t13\tde \t Hallo Welt \t\n", 1},
        {"tilde as empty text", "40 en ~\n", 1},
        {"same number in another language is no duplicate", "13 en a\n13 de b\n14 en c\n", 3},
        {"highest number", "32767 en last\n", 1},
        {"five digits with leading zeros", "00013 en a\n", 1},
        {"text of exactly 1024 bytes", "1 en " + std::string(1024, 'x') + "\n", 1},
        {"UTF-8 text", "1 de Grüße „Tage“ ¿€ 𝄞\n", 1},
        {"500 lines", CommentsThen(499, "1 en last\n"), 1},
        {"a single comment line of exactly 1 MiB", "#" + std::string((size_t{1} << 20) - 2, 'c') + "\n", 0},
        // Nothing read.
        {"only comments and blank lines", "# hi\n\n   \n\t# x\n", 0},
        {"only a byte order mark", "\xEF\xBB\xBF", 0},
        {"only a line end", "\n", 0},
        // Empty.
        {"empty file", "", -6},
        // Missing text at line N.
        {"number alone at line 1", "13\n", -501},
        {"number and language without text at line 2", "# c\n13 en\n", -502},
        {"only blanks after the language at line 3", "\n\n13 en   \t\r\n", -503},
        {"missing text at line 500", CommentsThen(499, "13 en\n"), -1000},
        // Text too long at line N.
        {"1025 bytes at line 2", "# c\n1 en " + std::string(1025, 'x') + "\n", -1002},
        {"513 umlauts are 1026 bytes", "1 de " + Repeat("ü", 513) + "\n", -1001},
        {"too long at line 500", CommentsThen(499, "1 en " + std::string(2000, 'y') + "\n"), -1500},
        // Duplicate at line N.
        {"duplicate at line 3", "13 en a\n13 de b\n13 en c\n", -1503},
        {"duplicate written with leading zeros", "7 es a\n007 es b\n", -1502},
        {"duplicate at line 500", "1 en a\n" + CommentsThen(498, "1 en b\n"), -2000},
        // Too much text.
        {"501 lines", Entries(501), -3},
        {"a blank 501st line counts", Entries(500) + "\n", -3},
        {"one line of 1 MiB and one byte", std::string((size_t{1} << 20) + 1, 'z'), -3},
        {"2 MiB of comments", Repeat("# 0123456789abcdef0123456789abcdef\n", 60000), -3},
        // Unusable.
        {"number 0", "0 en zero\n", -4},
        {"number 32768", "32768 en big\n", -4},
        {"six digits", "000013 en a\n", -4},
        {"negative number", "-13 en a\n", -4},
        {"no number", "Hello\n", -4},
        {"number glued to the language", "13en a\n", -4},
        {"unknown language", "13 xx Bonjour\n", -4},
        {"language in upper case", "13 EN Hello\n", -4},
        {"language glued to the text", "13 enHello\n", -4},
        {"NUL byte in a text", std::string("13 en a\0b\n", 10), -4},
        {"Latin-1 instead of UTF-8",
         "13 de Gr\xFC\xDF"
         "e\n",
         -4},
        {"overlong UTF-8 form", "13 en \xC0\xAF\n", -4},
        {"UTF-16 surrogate in UTF-8", "13 en \xED\xA0\x80\n", -4},
        {"code point above U+10FFFF", "13 en \xF4\x90\x80\x80\n", -4},
        {"UTF-8 sequence cut at the end of the file", "13 en \xE2\x82", -4},
        {"lone CR inside a line", "13 en a\rb\n", -4},
        {"control character in a comment", "# \x01\n", -4},
        {"DEL character", "13 en a\x7F\n", -4},
        {"UTF-16 file",
         std::string("\xFF\xFE"
                     "1\0 \0e\0n\0 \0a\0\n\0",
                     16),
         -4},
        // The first fault from the top wins.
        {"duplicate before garbage", std::string("13 en a\n13 en b\n\0\n", 18), -1502},
        {"garbage before a missing text", "\x80\n13 en\n", -4},
        {"missing text before too much text", "13\n" + Entries(600), -501},
    };
    return cases;
}

class LtFileTest : public testing::Test {
protected:
    TempFolder folder;
};

TEST_F(LtFileTest, ResultForEachFile) {
    int index = 0;
    for (const FileCase& row : FileCases()) {
        SCOPED_TRACE(row.name);
        const std::string path = folder.Write("case" + std::to_string(index++) + ".dat", row.contents);
        EXPECT_EQ(lt(path.c_str(), 0), row.expected);
    }
}

TEST_F(LtFileTest, LoadedTextsComeBackByNumberAndLanguage) {
    const std::string path =
        folder.Write("ok.dat",
                     "\xEF\xBB\xBF# texts\n13 en ISO week dates\r\n13 de  ISO-Wochendaten  \n"
                     "\t13\tes\tFechas de semana ISO\n40 en ~\n00077 de Grüße\n");
    ASSERT_EQ(lt(path.c_str(), 0), 5);
    EXPECT_EQ(Fetch(13, 0), "ISO week dates");
    EXPECT_EQ(Fetch(13, 1), "ISO-Wochendaten");
    EXPECT_EQ(Fetch(13, 2), "Fechas de semana ISO");
    EXPECT_EQ(Fetch(40, 0), "~");
    EXPECT_EQ(Fetch(77, 1), "Grüße");
    EXPECT_EQ(Fetch(77, 0), "");
    EXPECT_EQ(Fetch(14, 0), "");
}

TEST_F(LtFileTest, FilesThatCannotBeReadWhole) {
    EXPECT_EQ(lt((folder.path() + "/missing.dat").c_str(), 0), -1);
    EXPECT_EQ(lt("", 0), -1);
    EXPECT_EQ(lt(folder.path().c_str(), 0), -7) << "a folder opens but cannot be read";
    EXPECT_EQ(lt("/dev/null", 0), -6);

    // 100 MB without using the disk: only the first MiB is ever read.
    const std::string huge = folder.Write("huge.dat", "");
    ASSERT_EQ(truncate(huge.c_str(), 100'000'000), 0);
    EXPECT_EQ(lt(huge.c_str(), 0), -3);

    // Unreadable for its owner (root reads it anyway, so only checked when
    // the permission holds).
    const std::string locked = folder.Write("locked.dat", "1 en a\n");
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    if (access(locked.c_str(), R_OK) != 0) {
        EXPECT_EQ(lt(locked.c_str(), 0), -1);
    }
}

TEST_F(LtFileTest, FifoWithoutWriterDoesNotHang) {
    const std::string fifo = folder.path() + "/fifo.dat";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(lt(fifo.c_str(), 0), -6);
}

TEST_F(LtFileTest, AFileThatIsNotRegularIsReadWholeInGrowingSteps) {
    // 300 texts of 400 bytes, more than the first step's 64 KiB, through a
    // FIFO whose size nobody knows beforehand.
    std::string contents;
    for (int k = 1; k <= 300; ++k)
        contents += std::to_string(k) + " en " + std::string(400, char('a' + k % 26)) + "\n";
    ASSERT_GT(contents.size(), size_t{64 * 1024});
    const std::string fifo = folder.path() + "/fifo.dat";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opened for reading and writing, so that the FIFO has its writer before
    // lt opens it; the thread writes the file and closes.
    const int writer = open(fifo.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    std::thread write([&] {
        size_t done = 0;
        while (done < contents.size()) {
            const ssize_t n = ::write(writer, contents.data() + done, contents.size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        close(writer);
    });
    const int32_t r = lt(fifo.c_str(), 0);
    write.join();
    ASSERT_EQ(r, 300);
    EXPECT_EQ(Fetch(1, 0), std::string(400, 'b'));
    EXPECT_EQ(Fetch(300, 0), std::string(400, char('a' + 300 % 26)));
}

TEST_F(LtFileTest, AByteATextMayNotHoldIsFoundAtEveryPlaceOfALongLine) {
    // Long lines are checked several bytes at a time: each byte is tried at
    // each place of the line's text, and the good ones beside them.
    const std::string bad[] = {std::string(1, '\0'), "\x01", "\x1F", "\x7F", "\r", "\x80", "\xC3", "\xFF"};
    const std::string good[] = {"\t", " ", "~", "\x7E", "\xC3\xBC", "\xE2\x82\xAC"};
    int index = 0;
    for (size_t at = 0; at < 24; ++at) {
        for (const std::string& byte : bad) {
            std::string text(25, 'x');  // never a CR or a blank at the end
            text.replace(at, 1, byte);
            SCOPED_TRACE("bad byte " + std::to_string(uint8_t(byte[0])) + " at " + std::to_string(at));
            const std::string path =
                folder.Write("bad" + std::to_string(index++) + ".dat", "13 en " + text + "\n");
            EXPECT_EQ(lt(path.c_str(), 0), -4);
        }
        for (const std::string& bytes : good) {
            std::string text(25, 'x');  // never a CR or a blank at the end
            text.replace(at, 1, bytes);
            SCOPED_TRACE("good bytes " + std::to_string(uint8_t(bytes[0])) + " at " + std::to_string(at));
            const std::string path =
                folder.Write("good" + std::to_string(index++) + ".dat", "13 en " + text + "\n");
            ASSERT_EQ(lt(path.c_str(), 0), 1);
            // Blanks at either end are not part of the text.
            const size_t first = text.find_first_not_of(" \t"), last = text.find_last_not_of(" \t");
            EXPECT_EQ(Fetch(13, 0), text.substr(first, last + 1 - first));
        }
    }
}

TEST_F(LtFileTest, BadArguments) {
    const std::string path = folder.Write("ok.dat", "1 en a\n");
    EXPECT_EQ(lt(nullptr, 0), -5);
    EXPECT_EQ(lt(path.c_str(), 1), -5);
    EXPECT_EQ(lt(path.c_str(), 0), 1);
}

TEST_F(LtFileTest, FailedLoadLeavesNoTextsAndSuccessReplacesThem) {
    const std::string first = folder.Write("first.dat", "1 en one\n2 en two\n");
    const std::string second = folder.Write("second.dat", "2 en zwei\n3 en drei\n");
    const std::string broken = folder.Write("broken.dat", "1 en one\n1 en again\n");

    ASSERT_EQ(lt(first.c_str(), 0), 2);
    ASSERT_EQ(lt(second.c_str(), 0), 2);
    EXPECT_EQ(Fetch(1, 0), "") << "texts of the earlier load are gone";
    EXPECT_EQ(Fetch(2, 0), "zwei");
    EXPECT_EQ(Fetch(3, 0), "drei");

    ASSERT_EQ(lt(broken.c_str(), 0), -1502);
    EXPECT_EQ(Fetch(1, 0), "") << "a broken file loads nothing, not even its good lines";
    EXPECT_EQ(Fetch(2, 0), "");
}

class GtTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string path =
            folder.Write("t.dat", "1 en Hello\n2 de Grüße\n3 es " + std::string(1024, 'x') + "\n");
        ASSERT_EQ(lt(path.c_str(), 0), 3);
    }
    TempFolder folder;
};

TEST_F(GtTest, BufferSizes) {
    struct Row {
        const char* name;
        int32_t number, language, size, result;
        const char* contents;  // the buffer afterwards, '#' untouched
    };
    const Row rows[] = {
        {"room for the text and a NUL", 1, 0, 8, 5, "Hello\0##"},
        {"exactly the text, no NUL", 1, 0, 5, 5, "Hello###"},
        {"one byte short: nothing copied", 1, 0, 4, -5, "\0#######"},
        {"size 1", 1, 0, 1, -5, "\0#######"},
        {"size 0 writes nothing", 1, 0, 0, -5, "########"},
        {"negative size writes nothing", 1, 0, -3, -5, "########"},
        {"size counts UTF-8 bytes", 2, 1, 7, 7, "Grüße#"},
        {"UTF-8 one byte short", 2, 1, 6, -7, "\0#######"},
        {"no such number", 9, 0, 8, 0, "########"},
        {"no such language for the number", 1, 1, 8, 0, "########"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::array<char, 8> buffer;
        buffer.fill('#');
        EXPECT_EQ(gt(row.number, row.language, buffer.data(), row.size, 1), row.result);
        EXPECT_EQ(std::string(buffer.data(), 8), std::string(row.contents, 8));
    }
}

TEST_F(GtTest, FullBufferIsUsedToItsLastByteAndNoFurther) {
    // A heap block of exactly 1024 bytes: any write past it is caught by the
    // sanitizer build.
    std::vector<char> buffer(1024, '#');
    EXPECT_EQ(gt(3, 2, buffer.data(), 1024, 1), 1024);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), std::string(1024, 'x'));
    EXPECT_EQ(gt(3, 2, buffer.data(), 1023, 1), -1024);
}

TEST_F(GtTest, ArgumentsOutsideTheirRanges) {
    std::array<char, 8> buffer{};
    EXPECT_EQ(gt(1, 0, nullptr, 8, 1), -5) << "no buffer: only the length";
    EXPECT_EQ(gt(1, 0, buffer.data(), 8, 0), 0) << "mode other than 1";
    EXPECT_EQ(gt(1, 0, buffer.data(), 8, 2), 0);
    for (int32_t language : {-1, int32_t{LanguageCount}, LanguageCount + 2, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(gt(1, language, buffer.data(), 8, 1), 0);
    }
    for (int32_t number : {0, -1, 32768, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(gt(number, 0, buffer.data(), 8, 1), 0);
    }
}

TEST(GtBeforeLoad, NothingIsThere) {
    std::array<char, 8> buffer{};
    EXPECT_EQ(gt(13, 0, buffer.data(), 8, 1), 0);
}

// Random bytes and damaged copies of a good file: lt always answers with
// one of its documented results and gt stays within its buffer.
TEST_F(LtFileTest, GarbageNeverCrashes) {
    const std::string good =
        "# texts\n13 en ISO week dates\n13 de ISO-Wochendaten\n14 es Mostrar fechas\n"
        "18 de Alle Optionen werden zurückgesetzt.\n310 en quorvex\n";
    std::mt19937 random(20240517);
    const std::string path = folder.path() + "/garbage.dat";
    int loaded = 0;
    for (int round = 0; round < 600; ++round) {
        std::string contents;
        if (round % 2 == 0) {
            contents.resize(random() % 3000);
            for (char& c : contents) c = static_cast<char>(random());
        } else {
            contents = good;
            const int flips = 1 + static_cast<int>(random() % 4);
            for (int f = 0; f < flips; ++f) {
                const char pool[] = "0123456789 \t\n\r#~endesx\xC3\xBC\x80\xFF";
                contents[random() % contents.size()] = pool[random() % (sizeof pool - 1)];
            }
        }
        folder.Write("garbage.dat", contents);
        const int32_t r = lt(path.c_str(), 0);
        SCOPED_TRACE(round);
        ASSERT_TRUE(IsDocumentedResult(r)) << r;
        if (r > 0) {
            ++loaded;
            std::array<char, 16> small;
            for (int32_t number : {13, 14, 18, 310}) {
                for (int32_t language = 0; language < LanguageCount; ++language) {
                    small.fill('#');
                    const int32_t n = gt(number, language, small.data(), 15, 1);
                    EXPECT_LE(n, 15);
                    EXPECT_EQ(small[15], '#');
                }
            }
        }
    }
    EXPECT_GT(loaded, 0) << "some damaged copies should still load";
}

}  // namespace
