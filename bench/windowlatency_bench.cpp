// How smoothly the window goes on answering while long work runs: the main window offscreen
// with the real history, the parameter analysis over the whole history started from its
// button, then the feed update from its button against a slow results feed on loopback. A
// 10 ms timer on the GUI thread notes the longest gap between two of its ticks while each
// operation runs; the goal is at most 50 ms.
//
// A timed program rather than a Google Benchmark case: one run of each operation is the
// measurement. Run it by hand: build/bench/windowlatency_bench [seconds of analysis, default
// the whole history]; with TRACE_GAPS=1 it names every gap over 30 ms and every stretch over
// 8 ms the GUI thread was busy, with its time since the operation started.

#include "app/programwindows.h"
#include "common/settingsstore.h"
#include "draws/csvimport.h"
#include "draws/drawfile.h"
#include "i18n/ui/localizer.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/qtconvert.h"
#include "platform/sound.h"
#include "platform/userdialogs.h"

#include "benchhistory.h"
#include "feedtestsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

using namespace primitiva;

namespace {

// The longest gap between the ticks of a 10 ms timer while `start` runs and until `done`
// holds (checked at every tick).
// Besides the wall-clock gap, the CPU time the GUI thread itself used between two ticks: on
// a loaded machine a long gap may be the thread waiting for a core, not the thread busy.
struct Gap {
    qint64 longestMs = 0;
    double longestBusyMs = 0;
    qint64 totalMs = 0;
    int ticks = 0;
};

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

Gap measure(const std::function<void()>& start, const std::function<bool()>& done)
{
    Gap gap;
    QElapsedTimer total, sinceTick;
    QEventLoop loop;
    QTimer ticker;
    ticker.setInterval(10);
    bool started = false;
    double cpuAtTick = threadCpuMs();
    const auto tick = [&] {
        const qint64 wall = sinceTick.restart();
        gap.longestMs = std::max(gap.longestMs, wall);
        const double cpu = threadCpuMs();
        if (std::getenv("TRACE_GAPS") && wall > 30)
            std::fprintf(stderr, "gap %lld ms ending at %lld ms\n", static_cast<long long>(wall),
                         static_cast<long long>(total.elapsed()));
        if (std::getenv("TRACE_GAPS") && cpu - cpuAtTick > 8)
            std::fprintf(stderr, "busy %.1f ms ending at %lld ms\n", cpu - cpuAtTick,
                         static_cast<long long>(total.elapsed()));
        gap.longestBusyMs = std::max(gap.longestBusyMs, cpu - cpuAtTick);
        cpuAtTick = cpu;
    };
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        tick();
        ++gap.ticks;
        if (started && done())
            loop.quit();
    });
    // The operation starts from a queued call, as a click does: a window that runs it inside
    // the click handler keeps the timer waiting for as long as it does not hand back control.
    QTimer::singleShot(0, &loop, [&] {
        start();
        started = true;
        tick();
        if (done())
            loop.quit();
    });
    total.start();
    sinceTick.start();
    cpuAtTick = threadCpuMs();
    ticker.start();
    loop.exec();
    gap.totalMs = total.elapsed();
    return gap;
}

template <typename Control = QAbstractButton> Control* control(const QWidget* page, const char* name)
{
    auto* found = page->findChild<Control*>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(2);
    }
    return found;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home, config;
    qputenv("PRIMITIVA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());

    const DrawSnapshot& history = bench::history();
    DrawFile(home.filePath(QStringLiteral("primitiva.dat")).toStdString()).rewrite(history);
    const QDate first = platform::toQDate(history.front().date);
    // Today some months after the latest draw: the update asks for several ranges.
    const QDate today = platform::toQDate(history.back().date).addDays(120);

    // Every range answered with an empty array, each after 300 ms.
    test::SlowFeedServer feed(300, [](const QByteArray&) { return QByteArray("[]"); });
    platform::FixedClock clock(today);
    platform::ScriptedDialogs dialogs;
    platform::RecordingOpener opener;
    platform::RecordingSoundPlayer sound;
    MemorySettingsStore settings;
    settings.writeString("DrawServer", "");
    settings.writeString("ResultsFeed", feed.address().toStdString());
    settings.writeString("ResultsFile", "");
    settings.writeDate("DateTimePicker2", history.front().date);
    settings.writeBool("CheckBox16", true);
    settings.writeBool("CheckBox17", true);
    Localizer localizer{{QStringLiteral(PRIMITIVA_SOURCE_DATA "/")}};
    localizer.loadMessages("de");

    // A command line keeps the start from updating by itself.
    ProgramWindows windows({clock, dialogs, opener, localizer, sound, settings}, {QStringLiteral("X")});
    MainWindow& window = windows.mainWindow();
    window.runStartSequence();
    window.show();
    // The first paint of the window and the history page brought to the front, before any
    // measuring.
    QWidget* historyPage = window.findChild<QWidget*>(QStringLiteral("TabSheet4"));
    window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentWidget(historyPage);
    {
        QEventLoop settle;
        QTimer::singleShot(500, &settle, &QEventLoop::quit);
        settle.exec();
    }

    // The parameter analysis from the first draw on (about 2,300 generator runs). An optional
    // limit in seconds stops it early through its stop button.
    const double limitSeconds = argc > 1 ? std::atof(argv[1]) : 0;
    control<QDateEdit>(historyPage, "DateTimePicker1")->setDate(first);
    dialogs.texts = {QStringLiteral("4711")};
    QElapsedTimer analysisClock;
    bool clicked = false;
    const Gap analysis = measure(
        [&] {
            analysisClock.start();
            control(historyPage, "BitBtn9")->click();
            clicked = true;
        },
        [&] {
            if (limitSeconds > 0 && window.longOperationRunning() &&
                analysisClock.elapsed() > limitSeconds * 1000)
                control(historyPage, "SpeedButton40")->click();
            return clicked && !window.longOperationRunning();
        });
    std::printf(
        "parameter analysis: %lld ms, %d ticks, longest gap %lld ms (GUI thread busy %.1f ms of it)%s\n",
        static_cast<long long>(analysis.totalMs), analysis.ticks, static_cast<long long>(analysis.longestMs),
        analysis.longestBusyMs,
        dialogs.errors.isEmpty() ? ""
                                 : qPrintable(QStringLiteral(" (error: ") + dialogs.errors.join(' ') + ')'));

    clicked = false;
    const Gap update = measure(
        [&] {
            control(historyPage, "BitBtn1")->click();
            clicked = true;
        },
        [&] { return clicked && !window.longOperationRunning(); });
    std::printf("feed update: %lld ms, %d requests, %d ticks, longest gap %lld ms (GUI thread busy %.1f ms "
                "of it)%s\n",
                static_cast<long long>(update.totalMs), feed.requests, update.ticks,
                static_cast<long long>(update.longestMs), update.longestBusyMs,
                dialogs.errors.isEmpty()
                    ? ""
                    : qPrintable(QStringLiteral(" (error: ") + dialogs.errors.join(' ') + ')'));

    const qint64 longest = std::max(analysis.longestMs, update.longestMs);
    const double busiest = std::max(analysis.longestBusyMs, update.longestBusyMs);
    std::printf("longest gap between 10 ms ticks: %lld ms (goal: at most 50 ms); longest the GUI thread was "
                "busy between two ticks: %.1f ms\n",
                static_cast<long long>(longest), busiest);
    return 0;
}
