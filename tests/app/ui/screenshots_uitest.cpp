// Not a check: pictures of every page for looking at them. With PRIMITIVA_SCREENSHOTS=DIR set,
// saves DIR/<language>-<size>-<page>.png of the main window started on the shipped history in
// the language PRIMITIVA_SCREENSHOT_LANGUAGE (a language-file code, default "de") at the size
// PRIMITIVA_SCREENSHOT_SIZE ("WIDTHxHEIGHT", or several separated by commas for a sequence of
// resizes; default the designed size). tools/screenshots.sh
// runs it on an Xvfb screen for several languages, sizes and scale factors.

#include "app/oddscontroller.h"
#include "app/programwindows.h"
#include "i18n/languages.h"
#include "stats/ui/chartpage.h"
#include "uitestsupport.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace primitiva;

class ScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void pages()
    {
        const QString dir = qEnvironmentVariable("PRIMITIVA_SCREENSHOTS");
        if (dir.isEmpty())
            QSKIP("PRIMITIVA_SCREENSHOTS not set");
        QTemporaryDir home;
        qputenv("PRIMITIVA_HOME", home.path().toUtf8());
        const QString code = qEnvironmentVariable("PRIMITIVA_SCREENSHOT_LANGUAGE", QStringLiteral("de"));
        const Language* language = languageForCode(code.toStdString());
        QVERIFY2(language, qPrintable(QStringLiteral("unknown language ") + code));

        test::TestServices services(QDate(2026, 8, 22));
        // Started in the language, as a user who chose it before: the start's texts are in it too.
        services.settings.writeInt("Sprache", language->index);
        // Two rows and a slip number, so that the sheet and "Bilanz" show their odds.
        const int rows[2][6] = {{3, 11, 17, 24, 38, 45}, {5, 12, 19, 26, 33, 40}};
        for (int field = 0; field < 12; ++field)
            services.settings.writeString("Edit" + std::to_string(field + 1),
                                          std::to_string(rows[field / 6][field % 6]));
        services.settings.writeString("Losnummer", "1234567");
        ProgramWindows windows(services.services(), QStringList{});
        MainWindow& window = windows.mainWindow();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(100); // the start sequence
        // A list of sizes ("1600x1000,1600x2000,1600x1200") is a sequence of resizes; the
        // pictures show the last.
        QStringList size;
        for (const QString& step : qEnvironmentVariable("PRIMITIVA_SCREENSHOT_SIZE").split(QLatin1Char(','))) {
            size = step.split(QLatin1Char('x'));
            if (size.size() == 2)
                window.resize(size[0].toInt(), size[1].toInt());
            QTest::qWait(100);
        }
        const QString sizeName = size.size() == 2 ? size.join(QLatin1Char('x')) : QStringLiteral("default");
        QTabWidget* pages = window.pages().PageControl1;
        // The sheet's odds are counted in the background.
        QTRY_VERIFY_WITH_TIMEOUT(!window.odds().counting() && window.odds().odds(), 30000);
        const auto save = [&](const QString& part) {
            QTest::qWait(50);
            const QString name = QStringLiteral("%1/%2-%3-%4.png").arg(dir, code, sizeName, part);
            QVERIFY2(window.grab().save(name), qPrintable(name));
        };
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            save(pages->widget(i)->objectName());
            // A page with pages of its own: each of them too.
            for (QTabWidget* inner : pages->widget(i)->findChildren<QTabWidget*>()) {
                for (int k = 1; k < inner->count(); ++k) {
                    inner->setCurrentIndex(k);
                    save(pages->widget(i)->objectName() + QLatin1Char('-') + inner->widget(k)->objectName());
                }
                inner->setCurrentIndex(0);
            }
        }
        // More diagrams with the fair draw's band and the verdict.
        pages->setCurrentWidget(window.pages().chartPage);
        for (const char* button : {"SpeedButton9", "SpeedButton1", "SpeedButton900", "SpeedButton33"}) {
            test::control(window.pages().chartPage, button)->click();
            save(window.pages().chartPage->objectName() + QLatin1Char('-') + QLatin1String(button));
        }
        // The balance window, opened from the menu.
        pages->setCurrentIndex(0);
        window.findChild<QAction*>(QStringLiteral("Bilanz1"))->trigger();
        QTest::qWait(100);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("FormBilanz") && top->isVisible())
                QVERIFY(top->grab().save(QStringLiteral("%1/%2-%3-FormBilanz.png").arg(dir, code, sizeName)));
    }
};

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_uitest.moc"
