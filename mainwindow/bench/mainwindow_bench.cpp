// Start-up of the main window to its first painted frame (BM_StartUp_Ours)
// against a bare window with a few widgets and a plain window with as many
// widgets, in the same run; one Compute on a pane of 100,000 lines
// (BM_ComputeFullPane_Ours) against the same Compute on an empty pane; the
// captions written again in another language (BM_SetLanguageDependentText,
// what start-up adds when the settings file names another language than
// the desktop's, and what Reset adds), laid out and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QScrollBar>
#include <QFile>
#include <QTemporaryDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "calendar/date_record.h"
#include "qtsupport/fonts.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/output_area.h"
#include "text/translation.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "mainwindow_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        auto* a = new QApplication(argc, argv);
        RegisterApplicationFonts();
        SetLocalDateSource([] { return std::string("2024-05-17"); });
        // Start-up reads the settings file: from an empty folder of the
        // benchmark's own, never the user's.
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        return a;
    }();
    return *app;
}

// Notes the first paint of a window.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }
};

void WaitForFirstPaint(QWidget& w, FirstPaint& probe) {
    while (!probe.painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    (void)w;
}

void BM_StartUp_BareWindow(benchmark::State& state) {
    App();
    for (auto _ : state) {
        FirstPaint probe;
        auto w = std::make_unique<QWidget>();
        w->installEventFilter(&probe);
        auto* layout = new QVBoxLayout(w.get());
        layout->addWidget(new QLabel(QStringLiteral("First date:")));
        layout->addWidget(new QLineEdit);
        layout->addWidget(new QLineEdit);
        layout->addWidget(new QPushButton(QStringLiteral("Compute")));
        layout->addWidget(new QPlainTextEdit);
        w->show();
        WaitForFirstPaint(*w, probe);
    }
}
BENCHMARK(BM_StartUp_BareWindow)->Unit(benchmark::kMillisecond);

// For scale: a plain window with as many widgets of the same kinds as the
// main window (no logic, no texts to look up), in a grid.
void BM_StartUp_PlainWindowSameWidgets(benchmark::State& state) {
    App();
    for (auto _ : state) {
        FirstPaint probe;
        auto w = std::make_unique<QWidget>();
        w->installEventFilter(&probe);
        auto* grid = new QGridLayout(w.get());
        int n = 0;
        const auto add = [&](QWidget* widget) {
            grid->addWidget(widget, n % 20, n / 20);
            ++n;
        };
        for (int i = 0; i < 25; ++i) add(new QRadioButton(QStringLiteral("Julian Calendar date (JC)")));
        for (int i = 0; i < 5; ++i) add(new QCheckBox(QStringLiteral("Verbose")));
        for (int i = 0; i < 14; ++i) add(new QPushButton(QStringLiteral("Clear")));
        for (int i = 0; i < 15; ++i) add(new QLabel(QStringLiteral("Date difference:")));
        for (int i = 0; i < 3; ++i) add(new QLineEdit);
        for (int i = 0; i < 2; ++i) add(new QScrollBar(Qt::Vertical));
        add(new QPlainTextEdit);
        w->show();
        WaitForFirstPaint(*w, probe);
    }
}
BENCHMARK(BM_StartUp_PlainWindowSameWidgets)->Unit(benchmark::kMillisecond);

void BM_StartUp_Ours(benchmark::State& state) {
    App();
    for (auto _ : state) {
        FirstPaint probe;
        auto w = std::make_unique<frmMain>();
        w->languageEnvironment = {};
        w->installEventFilter(&probe);
        if (!w->StartUp()) {
            state.SkipWithError("program texts not found beside the benchmark");
            return;
        }
        WaitForFirstPaint(*w, probe);
    }
}
BENCHMARK(BM_StartUp_Ours)->Unit(benchmark::kMillisecond);

// One Compute of a first date and a difference, appending one line, with
// the repaint it causes. lines: the pane's lines before.
void ComputeOnPane(benchmark::State& state, int lines) {
    App();
    frmMain w;
    w.languageEnvironment = {};
    w.messageBox = [](std::string_view, std::string_view, MessageButtons, MessageIcon) {
        return MessageAnswer::Ok;
    };
    if (!w.StartUp()) {
        state.SkipWithError("program texts not found beside the benchmark");
        return;
    }
    std::string filler;
    for (int i = 0; i < lines; ++i) {
        filler += "2024-01-01 CE plus 10 days = 2024-01-11 CE, Thursday, excluding 1st date\r\n";
    }
    w.outputArea->SetOutputText(filler);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        if (lines == 0) {
            w.outputArea->SetOutputText("");
        }
        w.SetFieldText(InputField::FirstDate, "2024-01-01");
        w.SetFieldText(InputField::DateDiff, "10");
        w.SetFieldText(InputField::SecondDate, "");
        QCoreApplication::processEvents();
        state.ResumeTiming();
        w.cmdCompute_Click();
        QCoreApplication::processEvents();
    }
    state.counters["pane_lines"] = w.outputArea->txbOutput->document()->blockCount() - 1;
}

}  // namespace

static void BM_ComputeFullPane_EmptyPane(benchmark::State& state) { ComputeOnPane(state, 0); }
BENCHMARK(BM_ComputeFullPane_EmptyPane)->Unit(benchmark::kMicrosecond);

static void BM_ComputeFullPane_Ours(benchmark::State& state) { ComputeOnPane(state, 100000); }
BENCHMARK(BM_ComputeFullPane_Ours)->Unit(benchmark::kMicrosecond);

// The window's captions written in English, German and Spanish in turn, each
// with the layout and paint it causes.
static void BM_SetLanguageDependentText(benchmark::State& state) {
    App();
    frmMain w;
    w.languageEnvironment = {};
    w.messageBox = [](std::string_view, std::string_view, MessageButtons, MessageIcon) {
        return MessageAnswer::Ok;
    };
    if (!w.StartUp()) {
        state.SkipWithError("program texts not found beside the benchmark");
        return;
    }
    QCoreApplication::processEvents();
    int16_t language = 0;
    for (auto _ : state) {
        language = int16_t((language + 1) % LanguageCount);
        intLanguage = language;
        w.SetLanguageDependentText();
        QCoreApplication::processEvents();
    }
    intLanguage = 0;
}
BENCHMARK(BM_SetLanguageDependentText)->Unit(benchmark::kMicrosecond);
