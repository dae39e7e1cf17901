// Every page and dialog walked in Spanish: no visible text, tooltip or title may still be the
// German one (the German text of a label-list entry or message line whose Spanish differs).

#include "app/programwindows.h"
#include "draws/drawfile.h"
#include "draws/ui/drawentrydialog.h"
#include "evaluation/ui/balancewindow.h"
#include "generator/ui/numberpickerdialog.h"
#include "generator/ui/wheeldialog.h"
#include "platform/textfile.h"
#include "printing/ui/printsettingsdialog.h"
#include "printing/ui/slippositioningdialog.h"
#include "uitestsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace primitiva;
using primitiva::test::record;

namespace {

// Reads a data file from the land folder under the directory named by PRIMITIVA_SOURCE_DATA and
// splits it only at CR LF. A file with bare LF line ends comes back as a single element, and a
// closing CR LF leaves an empty last element, because empty parts are kept.
QStringList fileLines(const QString& name)
{
    const QString path = qEnvironmentVariable("PRIMITIVA_SOURCE_DATA") + QStringLiteral("/land/") + name;
    return QString::fromStdString(readTextFileUtf8(path)).split(QStringLiteral("\r\n"));
}

// A text as it is compared: without mnemonic marks, markup, blanks around it and a closing
// colon.
QString normalized(QString text)
{
    // Only a text with a '<' goes through QTextDocument, so markup such as "<b>Datei</b>" compares
    // as "Datei", while plain texts are left as they are.
    if (text.contains(QLatin1Char('<'))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    // Every '&' goes, including doubled ones, so "&Aleatorio" compares as "Aleatorio".
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    // This repeats until neither mark is left, so "Warten..." becomes "Warten". "Name :" becomes
    // "Name " here, and the final trim removes the blank.
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.trimmed();
}

// The German texts that Spanish says otherwise: whole texts, and lines with placeholders as
// patterns.
struct GermanTexts {
    // Exact German texts in their normalized form.
    QSet<QString> whole;
    // Anchored patterns built from message lines that carry %1 to %9.
    QList<QRegularExpression> patterns;

    // The widget text is normalized the same way as the stored texts, so a mnemonic or a trailing
    // colon on screen does not hide a German leftover.
    bool matches(const QString& text) const
    {
        const QString n = normalized(text);
        // Empty tooltips and names and one-letter captions never count as German.
        if (n.size() < 2)
            return false;
        if (whole.contains(n))
            return true;
        for (const QRegularExpression& pattern : patterns)
            if (pattern.match(n).hasMatch())
                return true;
        return false;
    }
};

// Builds the set from the label list and the message lines. It also gathers every Spanish text so
// that words both files share can be dropped at the end.
GermanTexts germanTexts()
{
    GermanTexts german;
    QSet<QString> spanish;
    const QStringList list = fileLines(QStringLiteral("bezeich.txt"));
    const QStringList translation = fileLines(QStringLiteral("bezeich.txt.sp"));
    for (qsizetype entry = 0; 5 * entry + 3 < list.size() && 2 * entry + 1 < translation.size(); ++entry)
        for (int part = 0; part < 2; ++part) {
            const QString de = normalized(list[5 * entry + 2 + part]);
            const QString sp = normalized(translation[2 * entry + part]);
            // Each Spanish text is collected, even one equal to its German, so the removal at the
            // end sees it.
            spanish.insert(sp);
            // Only a non-empty pair whose two sides differ makes the German side a leftover.
            if (!de.isEmpty() && !sp.isEmpty() && de != sp)
                german.whole.insert(de);
        }
    const QStringList de = fileLines(QStringLiteral("meldungen.txt.de"));
    const QStringList sp = fileLines(QStringLiteral("meldungen.txt.sp"));
    // The two message files are paired line by line, up to the shorter one.
    for (qsizetype line = 0; line < de.size() && line < sp.size(); ++line) {
        const QString d = normalized(de[line]);
        spanish.insert(normalized(sp[line]));
        if (d.isEmpty() || d == normalized(sp[line]))
            continue;
        if (d.contains(QRegularExpression(QStringLiteral("%[1-9]")))) {
            QString pattern = QRegularExpression::escape(d);
            pattern.replace(QRegularExpression(QStringLiteral("%[1-9]")), QStringLiteral(".+"));
            // The ^ and $ make the pattern cover the whole normalized text rather than a part of
            // it.
            german.patterns.append(QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')));
        } else {
            german.whole.insert(d);
        }
    }
    // A word both languages write alike is no German leftover.
    for (const QString& text : spanish)
        german.whole.remove(text);
    return german;
}

} // namespace

// Collects German leftovers across the main form's pages and several dialogs, and fails once at
// the end with the full list.
class SpanishWalkTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

    GermanTexts m_german;
    // Hits are only appended here, so a single run reports every leftover instead of stopping at
    // the first.
    QStringList m_found;

    // Notes every visible text of the window and its visible children that is still German.
    void walk(QWidget* window, const QString& where)
    {
        // findChildren searches recursively. Prepending the window makes its own title and tooltip
        // part of the check.
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        const auto check = [&](const QWidget* widget, const QString& text, const char* what) {
            if (m_german.matches(text))
                m_found.append(QStringLiteral("%1 / %2 %3: \"%4\"")
                                   .arg(where, widget->objectName(), QLatin1String(what), text));
        };
        for (QWidget* widget : widgets) {
            // Hidden children are skipped, and so are child windows, which are walked on their
            // own. Visibility is judged relative to the window, so a control on a tab page that is
            // not current does not count.
            if (widget != window && (!widget->isVisibleTo(window) || widget->isWindow()))
                continue;
            check(widget, widget->toolTip(), "tooltip");
            check(widget, widget->accessibleName(), "name");
            // Since child windows are skipped above, only the walked window's own title is
            // checked.
            if (widget->isWindow())
                check(widget, widget->windowTitle(), "title");
            if (auto* label = qobject_cast<QLabel*>(widget))
                check(widget, label->text(), "text");
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                check(widget, button->text(), "caption");
            if (auto* group = qobject_cast<QGroupBox*>(widget))
                check(widget, group->title(), "title");
            // Captions of all tabs are checked, not just the current one.
            if (auto* tabs = qobject_cast<QTabWidget*>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    check(widget, tabs->tabText(i), "tab");
            // Walks the menu bar's menus and their items one level deep.
            if (auto* bar = qobject_cast<QMenuBar*>(widget))
                for (QAction* action : bar->actions()) {
                    check(widget, action->text(), "menu");
                    if (action->menu())
                        for (QAction* item : action->menu()->actions())
                            check(widget, item->text(), "menu item");
                }
        }
    }

    // Walks the modal window that `open` brings up, then closes it.
    void walkModal(const QString& where, const std::function<void()>& open)
    {
        // open() blocks in the modal window's event loop. The timer fires inside that loop, walks
        // the active modal widget and closes it, which lets open() return. If no modal widget is
        // up when the timer fires, walked stays false and the check fails under the given name.
        bool walked = false;
        QTimer::singleShot(200, this, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                walk(modal, where);
                walked = true;
                modal->close();
            }
        });
        open();
        QVERIFY2(walked, qPrintable(where));
    }

private slots:
    void initTestCase()
    {
        useHome();
        m_german = germanTexts();
        // Makes sure the data files were found and read. An empty set would let the whole walk
        // pass without checking anything.
        QVERIFY(m_german.whole.contains(QStringLiteral("Tipps in DB suchen")));
        // Writes two draw records into the home folder's draw file before the program starts.
        DrawFile(m_home.filePath(QStringLiteral("primitiva.dat")).toStdString())
            .rewrite({record(QDate(2026, 8, 6), {1, 2, 3, 4, 5, 6}, 7, 1),
                      record(QDate(2026, 8, 8), {11, 12, 13, 14, 15, 16}, 17, 2)});
    }

    void everyPageAndDialogSpeaksSpanish()
    {
        startProgram(QDate(2026, 8, 10), {}, {QStringLiteral("X")});
        test::languageAction(&form(), 3)->trigger(); // Español
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));

        // Each page is made current and given 20 ms before the walk, because walk ignores controls
        // that are not visible to the form.
        auto* pages = form().findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QTest::qWait(20);
            walk(&form(), QStringLiteral("page %1").arg(page));
        }

        // The number dialog with a weight's status line, while a random choice runs, after it.
        QDialog& numbers = *test::part<NumberPickerDialog>(&m_windows->mainWindow());
        numbers.show();
        auto* random = test::control<QAbstractButton>(&numbers, "BitBtn4");
        random->show();
        // The width is kept so that it can be compared after the random choice has started;
        // running captions must not widen the dialog.
        const int width = numbers.width();
        // An Enter event and a mouse move on CheckBox28 simulate hovering, so the weight's status
        // line is on screen when the dialog is walked.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(test::control<QCheckBox>(&numbers, "CheckBox28"), &enter);
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(test::control<QCheckBox>(&numbers, "CheckBox28"), &move);
        walk(&numbers, QStringLiteral("number dialog"));
        random->click();
        // Gives the running choice 120 ms so that its changing captions are in place for the walk.
        QTest::qWait(120);
        walk(&numbers, QStringLiteral("number dialog, random choice running"));
        QCOMPARE(numbers.width(), width);
        random->click(); // fixes a number
        // Clicks at most ten more times, 60 ms apart, until the button shows its idle caption
        // again. The comparison keeps the '&' because it reads the raw button text.
        for (int i = 0; i < 10 && random->text() != QStringLiteral("&Aleatorio"); ++i) {
            random->click();
            QTest::qWait(60);
        }
        walk(&numbers, QStringLiteral("number dialog after the random choice"));
        numbers.reject();

        // Each dialog is shown without being modal, walked under its object name and hidden again.
        for (QWidget* dialog : std::initializer_list<QWidget*>{
                 test::part<DrawEntryDialog>(&m_windows->mainWindow()), test::part<PrintSettingsDialog>(&m_windows->mainWindow()), test::part<SlipPositioningDialog>(&m_windows->mainWindow()),
                 test::part<BalanceWindow>(&m_windows->mainWindow()), test::part<WheelDialog>(&m_windows->mainWindow())}) {
            dialog->show();
            QTest::qWait(20);
            walk(dialog, dialog->objectName());
            dialog->hide();
        }
        walkModal(QStringLiteral("font dialog"), [&] { chooseCrossFont(CrossFont{}, &form()); });
        walkModal(QStringLiteral("print preview"), [&] { test::topLevel<SlipPreviewWindow>()->preview(&form()); });

        // The failure message lists every hit, one per line.
        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join(QLatin1Char('\n'))));
        test::languageAction(&form(), 0)->trigger();
        stopProgram();
    }
};

QTEST_MAIN(SpanishWalkTest)
#include "spanishwalk_uitest.moc"
