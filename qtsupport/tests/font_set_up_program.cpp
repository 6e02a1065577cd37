// font_set_up_program <thread|inline|late>: sets the fonts up one way and
// prints what the Tahoma faces resolve to and a digest of text drawn in
// them, one line each, for font_set_up_test to compare.
//   thread  StartFontSetUp before the application, as quorvex does;
//   inline  RegisterApplicationFonts alone, as the tests and tools do;
//   late    a font used before RegisterApplicationFonts (Qt's font
//           database is filled before fontconfig knows the clone).
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "qtsupport/fonts.h"

namespace {

uint64_t Digest(const QImage& image) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (qsizetype i = 0; i < image.bytesPerLine(); ++i) {
            hash = (hash ^ line[i]) * 1099511628211ull;
        }
    }
    return hash;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: font_set_up_program <thread|inline|late>\n");
        return 2;
    }
    const bool thread = std::strcmp(argv[1], "thread") == 0;
    const bool late = std::strcmp(argv[1], "late") == 0;
    if (thread) StartFontSetUp();
    QApplication app(argc, argv);
    if (late) (void)QFontMetrics(QFont()).height();
    RegisterApplicationFonts();
    for (const bool bold : {false, true}) {
        const QFont font = TahomaFont(9.75, bold);
        const QFontInfo info(font);
        QImage image(240, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(2, 18, QStringLiteral("Quorvex 2024-05-17 WMgjy"));
        }
        std::printf("%s|%s|%d|%016llx\n", qPrintable(info.family()), qPrintable(info.styleName()),
                    info.bold() ? 1 : 0, static_cast<unsigned long long>(Digest(image)));
    }
    return 0;
}
