#include "qtsupport/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QFontDatabase>
#include <system_error>
#include <thread>

namespace {

constexpr const char* kTahomaFiles[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                        "/usr/share/wine/fonts/tahomabd.ttf"};

// Whether fontconfig knows a font of the family (an alias is no font).
bool FontconfigHasFamily(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    bool found = false;
    if (pattern != nullptr && objects != nullptr &&
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family))) {
        if (FcFontSet* fonts = FcFontList(nullptr, pattern, objects)) {
            found = fonts->nfont > 0;
            FcFontSetDestroy(fonts);
        }
    }
    if (objects != nullptr) FcObjectSetDestroy(objects);
    if (pattern != nullptr) FcPatternDestroy(pattern);
    return found;
}

// fontconfig's configuration and font caches, read once, with the Tahoma
// clone among its application fonts when Tahoma is not installed. Qt's font
// database, filled after this, then lists the clone as it lists any
// installed font, and its own set-up finds fontconfig ready.
void SetUpFontconfig() {
    if (!FcInit() || FontconfigHasFamily("Tahoma")) return;
    for (const char* path : kTahomaFiles) {
        if (QFile::exists(QString::fromLatin1(path))) {
            FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path));
        }
    }
}

// The helper thread of StartFontSetUp; joined before the font database is
// used, or at exit when the program ends before that.
struct FontSetUp {
    std::thread thread;
    bool started = false;
    void Wait() {
        if (thread.joinable()) thread.join();
    }
    ~FontSetUp() { Wait(); }
};

FontSetUp& SetUp() {
    static FontSetUp setUp;
    return setUp;
}

}  // namespace

void StartFontSetUp() {
    FontSetUp& setUp = SetUp();
    if (setUp.started) return;
    try {
        setUp.thread = std::thread(SetUpFontconfig);
        setUp.started = true;
    } catch (const std::system_error&) {
        // No thread: RegisterApplicationFonts does the set-up itself.
    }
}

void RegisterApplicationFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    FontSetUp& setUp = SetUp();
    if (setUp.started) {
        setUp.Wait();
    } else {
        SetUpFontconfig();
    }
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) return;
    // Qt's font database was filled before fontconfig had the clone (a
    // font was used before this call): Qt adds the files itself.
    for (const char* path : kTahomaFiles) {
        if (QFile::exists(QString::fromLatin1(path))) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        }
    }
}

QFont TahomaFont(double points, bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    // The hint guides Qt's choice of a substitute when the family is missing.
    font.setStyleHint(QFont::SansSerif);
    // Fractional sizes need the F variant: 9.75 points are 13 pixels at 96 DPI.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont CourierNewFont(double points) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

QFont ControlFont() { return TahomaFont(9.75); }

QFont OutputFont() { return CourierNewFont(9.0); }

QFont LinkFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    font.setUnderline(true);
    return font;
}
