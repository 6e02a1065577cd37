// Accessibility audit of the windows: starts the main window on the
// offscreen platform (with a private configuration folder and a pinned
// today), opens the clear-one-field dialog, the days-off dialog, the month
// display, the enlarged output and the help window as their buttons do, and
// for every visible control that a user acts on (input fields, the output
// pane, option buttons, check boxes, group boxes, buttons, combo boxes,
// scroll bars, focusable labels)
// and for every option group prints the name screen readers get from Qt's
// accessibility interface,
// then walks the keyboard focus chain and prints it in order with each
// control's position.
//
// Exit status 1 when a control has no accessible name or cannot be reached
// with the keyboard (it is not in the focus chain). The order itself is for
// a person to judge against the layout: a control that lies above the one
// before it in the same column is marked "^".
//
// Usage: a11y_audit (QT_QPA_PLATFORM=offscreen is set when not given).
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "calendar/date_record.h"
#include "mainwindow/auxiliary_wiring.h"
#include "qtsupport/fonts.h"
#include "mainwindow/frm_clear_one_text_box.h"
#include "mainwindow/frm_days_off.h"
#include "mainwindow/frm_main.h"
#include "qtsupport/screen_fit.h"

namespace {

bool IsControl(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractSlider*>(w) ||
           (qobject_cast<QLabel*>(w) && (w->focusPolicy() & Qt::TabFocus));
}

QString NameOf(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

QString Describe(QWidget* w) {
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(no objectName)") : w->objectName();
    return name + QStringLiteral(" [") + QString::fromLatin1(w->metaObject()->className()) +
           QStringLiteral("]");
}

bool Reachable(QWidget* w, QWidget* root) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(root) && w->isEnabled();
}

// An option button that Tab skips may still be reached with the arrow keys
// from the option of its group that Tab reaches (one tab stop per group).
bool ReachableByArrows(QWidget* target, QWidget* root) {
    QWidget* group = target->parentWidget();
    if (!qobject_cast<QAbstractButton*>(target) || !group) return false;
    root->activateWindow();
    QApplication::setActiveWindow(root);
    for (QAbstractButton* entry : group->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (!Reachable(entry, root)) continue;
        for (int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
            entry->setFocus(Qt::TabFocusReason);
            for (int step = 0; step < 12; ++step) {
                QWidget* now = QApplication::focusWidget();
                if (!now) break;
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(now, &press);
                if (QApplication::focusWidget() == target) return true;
            }
        }
    }
    return false;
}

// Returns the number of problems found in root.
int Audit(QWidget* root, const char* title) {
    int problems = 0;
    std::printf("== %s\n\n-- accessible names\n", title);
    std::vector<QWidget*> controls;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || !IsControl(w)) continue;
        // The parts of a combined control (a combo box's line edit, a
        // scroll area's bars) speak through their owner.
        if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
        if (qobject_cast<QAbstractSlider*>(w) && w->parentWidget() &&
            w->parentWidget()->objectName().startsWith(QStringLiteral("qt_scrollarea")))
            continue;
        controls.push_back(w);
        const QString name = NameOf(w);
        const bool missing = name.trimmed().isEmpty();
        if (missing) ++problems;
        std::printf("%s %-52s %s\n", missing ? "MISSING" : "ok     ", Describe(w).toLocal8Bit().constData(),
                    missing ? "" : ("\"" + name.simplified() + "\"").toLocal8Bit().constData());
    }

    // Each option group (the widget that holds a set of option buttons) is
    // named too, so a screen reader can say which choice its options make.
    // Options held by the window itself (or by the scrolling content that
    // stands for it) are named by the window's title.
    std::set<QWidget*> groups;
    for (QWidget* c : controls)
        if (qobject_cast<QRadioButton*>(c) && c->parentWidget() && c->parentWidget() != root &&
            !IsScrollingContent(c->parentWidget()))
            groups.insert(c->parentWidget());
    for (QWidget* g : groups) {
        const QString name = NameOf(g);
        const bool missing = name.trimmed().isEmpty();
        if (missing) ++problems;
        std::printf("%s %-52s %s\n", missing ? "MISSING" : "ok     ",
                    ("option group " + Describe(g)).toLocal8Bit().constData(),
                    missing ? "" : ("\"" + name.simplified() + "\"").toLocal8Bit().constData());
    }

    std::printf("\n-- keyboard focus chain (Tab order)\n");
    std::set<QWidget*> inChain;
    std::vector<QWidget*> order;
    QWidget* start = root;
    QWidget* w = start->nextInFocusChain();
    for (int guard = 0; w != start && guard < 10000; ++guard, w = w->nextInFocusChain()) {
        if (!root->isAncestorOf(w) || !Reachable(w, root)) continue;
        if (!inChain.insert(w).second) break;
        order.push_back(w);
    }
    QPoint previous(-1, -1);
    for (size_t i = 0; i < order.size(); ++i) {
        const QPoint at = order[i]->mapTo(root, QPoint(0, 0));
        // Above the previous control and not in a column further right.
        const bool up = i > 0 && at.y() + 4 < previous.y() && at.x() <= previous.x() + 20;
        std::printf("%3zu %s (%4d,%4d) %s\n", i + 1, up ? "^" : " ", at.x(), at.y(),
                    Describe(order[i]).toLocal8Bit().constData());
        previous = at;
    }
    for (QWidget* c : controls) {
        if (qobject_cast<QGroupBox*>(c) && !(c->focusPolicy() & Qt::TabFocus)) continue;
        if (!Reachable(c, root) && c->isEnabled()) {
            // Shown but never focused: only a problem for controls a user types
            // into or presses.
            if (qobject_cast<QLabel*>(c)) continue;
            if (ReachableByArrows(c, root)) {
                std::printf("reached with the arrow keys from its group's tab stop: %s\n",
                            Describe(c).toLocal8Bit().constData());
                continue;
            }
            std::printf("NOT REACHABLE by Tab: %s (focus policy %d)\n", Describe(c).toLocal8Bit().constData(),
                        int(c->focusPolicy()));
            ++problems;
        }
    }
    std::printf("\n%s: %zu controls, %zu in the Tab order, %d problems\n\n", title, controls.size(),
                order.size(), problems);
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private configuration folder: the audit never reads or writes the
    // user's settings.
    QTemporaryDir config;
    if (!config.isValid()) return 2;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    RegisterApplicationFonts();
    SetLocalDateSource([] { return std::string("2024-05-17"); });

    frmMain window;
    window.languageEnvironment = {};  // English defaults, whatever the desktop's language
    window.messageBox = [](std::string_view, std::string_view, MessageButtons, MessageIcon) {
        return MessageAnswer::Ok;
    };
    window.endProgram = [] {};
    InstallAuxiliaryWindows(window);
    if (!window.StartUp()) return 2;
    window.SetFieldText(InputField::FirstDate, "2024-05-17");
    window.cmdCompute_Click();
    window.Clock_Timer();
    QCoreApplication::processEvents();

    int problems = Audit(&window, "frmMain");
    frmClearOneTextBox* box = window.ClearOneTextBox();
    box->show();
    QCoreApplication::processEvents();
    problems += Audit(box, "frmClearOneTextBox");
    box->hide();
    frmDaysOff* daysOff = window.DaysOffDialog();
    daysOff->show();
    QCoreApplication::processEvents();
    problems += Audit(daysOff, "frmDaysOff");
    daysOff->hide();

    // The auxiliary windows, opened as their buttons open them.
    for (const auto& open :
         {window.auxiliary.displayMonth, window.auxiliary.enlarge, window.auxiliary.help,
          window.auxiliary.otherCalendars}) {
        if (!open) continue;
        open();
        QCoreApplication::processEvents();
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == &window || top == box || top == daysOff || !top->isVisible()) continue;
        const QByteArray title =
            (top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className())
                                         : top->objectName())
                .toLocal8Bit();
        problems += Audit(top, title.constData());
    }
    std::printf("total problems: %d\n", problems);
    return problems == 0 ? 0 : 1;
}
