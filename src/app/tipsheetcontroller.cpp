/*
 * Handles the tip sheet's commands against the shared program state. A sheet check compares the
 * rows with the shown draw, writes the rows back sorted, stores the results, shows each row's
 * prize from a cached prize file and plays a sound for rows with three hits or more. Clearing
 * always runs a check, and editing a row runs one when checks are enabled; each check that runs
 * emits sheetChecked. Saving, opening and the tip text use the user dialogs and files in the data
 * folder, and the slip number is asked for and shown in the draw strip's caption.
 */
#include "app/tipsheetcontroller.h"

#include "app/drawhistorycontroller.h"
#include "app/links.h"
#include "app/mainwindow.h"
#include "app/programstate.h"
#include "common/error.h"
#include "common/messages.h"
#include "draws/prizetable.h"
#include "draws/ui/drawhistorypage.h"
#include "draws/ui/drawstrip.h"
#include "evaluation/balance.h"
#include "generator/ui/numberpickerdialog.h"
#include "i18n/ui/localizer.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/sound.h"
#include "platform/userdialogs.h"
#include "tips/hitcheck.h"
#include "tips/tipfile.h"
#include "tips/tipsheet.h"
#include "tips/tiptext.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

#include <array>
#include <optional>

namespace primitiva {

using platform::qs;
using platform::ss;

namespace {

// The sound of a row with three hits or more.
constexpr char kHitSound[] = "yippee.wav";

} // namespace

TipSheetController::TipSheetController(MainWindow& window) : Controller(window)
{
    TipSheetPage* page = m_pages.tipSheetPage;
    connect(m_pages.drawStrip, &DrawStrip::slipNumberRequested, this, &TipSheetController::askSlipNumber);
    // Leaving a field checks the sheet only while checks are enabled.
    connectGuarded(m_pages.sheet, &TipSheetWidget::fieldLeft, [this] {
        if (m_state.checkEnabled())
            checkSheet();
    });
    // Uses plain connect with guarded inside, since this signal carries the row number.
    connect(m_pages.sheet, &TipSheetWidget::editRow, this,
            [this](int row) { guarded([this, row] { editTipRow(row); }); });
    connectGuarded(page, &TipSheetPage::clearRequested, [this] { askAndClearSheet(); });
    connectGuarded(page, &TipSheetPage::saveRequested, [this] { saveSheet(); });
    connectGuarded(page, &TipSheetPage::openRequested, [this] { openSheet(); });
    connectGuarded(page, &TipSheetPage::tipTextRequested, [this] { showTipText(); });
}

int TipSheetController::checkSheet()
{
    // A copy, because the check sorts the checked rows in it; it is written back only when the
    // check ran.
    TipSheet texts = m_state.sheet();
    const SheetCheck check =
        primitiva::checkSheet(texts, m_state.shownDraw(), m_state.slipNumber().toStdString(),
                              m_state.checkEnabled(), m_state.lastRowCheck());
    // When the check did not run, the previous row check is kept, only the hit counts are stored,
    // and 0 is returned instead of a maximum.
    if (!check.ran) {
        m_state.setCheckResults(m_state.lastRowCheck(), check.hitCounts);
        return 0;
    }
    m_state.setSheet(texts); // the checked rows come back sorted
    m_pages.sheet->showCheck(check);
    showRowPrizes(texts);
    m_state.setCheckResults(check.last, check.hitCounts);
    // The sound is started once for each checked row with three or more hits, so two such rows
    // call play twice.
    for (const SheetRowCheck& row : check.rows)
        if (row.checked && row.hits >= 3)
            m_services.sound.play(
                platform::findDataFile(m_state.dataFolder(), QString::fromLatin1(kHitSound)));
    emit sheetChecked();
    return check.maximum;
}

const PrizeTables& TipSheetController::storedPrizeTables()
{
    // kPrizeFileName is passed with an explicit length, so its text need not end with a null
    // character.
    const QString path =
        m_state.dataFolder() +
        QString::fromLatin1(kPrizeFileName.data(), static_cast<qsizetype>(kPrizeFileName.size()));
    const QFileInfo file(path);
    // A missing file gives a null time and size -1. On the first call the path still differs from
    // the empty m_prizeFile, so a read is tried once; after that a file that stays missing matches
    // the cached key and is not tried again.
    const QDateTime modified = file.exists() ? file.lastModified() : QDateTime();
    const qint64 size = file.exists() ? file.size() : -1;
    if (path != m_prizeFile || modified != m_prizeFileModified || size != m_prizeFileSize) {
        // The tables are emptied and the key is updated before the read, so a failed read leaves
        // no tables, and the read is not retried until the file's path, time or size changes.
        m_prizeTables = {};
        m_prizeFile = path;
        m_prizeFileModified = modified;
        m_prizeFileSize = size;
        try {
            m_prizeTables = readPrizeTables(path.toStdString());
        } catch (const std::exception&) {
            // The row prizes are a side show of the sheet check, which runs at every step
            // through the history: an unreadable prize file shows no prizes here, and the
            // "Bilanz" window, which reads it on request, names the fault.
        }
    }
    return m_prizeTables;
}

void TipSheetController::showRowPrizes(const TipSheet& sheet)
{
    // Rows without a prize keep an empty optional and get an empty prize text below.
    std::array<std::optional<RowPrize>, kTipRows> prizes{};
    const PrizeTables& tables = storedPrizeTables();
    // Tables are looked up by the whole day number of the shown draw; floor drops the time of day,
    // so 45000.75 looks up day 45000.
    const auto table = tables.find(static_cast<int>(std::floor(m_state.shownDrawDate())));
    if (table != tables.end()) {
        const DrawValues& shown = m_state.shownDraw();
        DrawRecord draw;
        draw.date = m_state.shownDrawDate();
        // A value no draw can have becomes 0, which no bet holds.
        const auto value = [](int v) { return static_cast<std::uint8_t>(v >= 0 && v <= 49 ? v : 0); };
        // shown holds the numbers from index 1 on, with the complementario at 7 and the reintegro
        // at 8.
        for (std::size_t k = 0; k < draw.numbers.size(); ++k)
            draw.numbers[k] = value(shown[k + 1]);
        draw.complementario = value(shown[7]);
        draw.reintegro = value(shown[8]);
        prizes = sheetPrizes(sheet, draw, table->second, m_state.slipNumber().toStdString());
    }
    for (int row = 0; row < kTipRows; ++row)
        m_pages.sheet->setPrizeText(row, prizes[row] ? QString::fromStdString(rowPrizeText(*prizes[row]))
                                                     : QString());
}

void TipSheetController::clearSheet()
{
    TipSheet texts = m_state.sheet();
    const RowLocks locks = m_state.locks();
    clearUnlockedRows(texts, locks);
    m_state.setSheet(texts);
    // Locked rows keep both their numbers and their shown results.
    for (int row = 0; row < kTipRows; ++row)
        if (!locks[row])
            m_pages.sheet->clearRowResults(row);
    // The check is forced on for this one run and then set back, so clearing shows fresh results
    // even while checks are disabled.
    const bool wasEnabled = m_state.checkEnabled();
    m_state.setCheckEnabled(true);
    checkSheet();
    m_state.setCheckEnabled(wasEnabled);
}

void TipSheetController::askAndClearSheet()
{
    if (m_services.dialogs.question(message(Msg::ClearTipsTitle), message(Msg::ClearTipsQuestion)))
        clearSheet();
}

void TipSheetController::editTipRow(int row)
{
    // Without a number-selection dialog, editing does nothing.
    if (!dialogs().numberPicker)
        return;
    NumberPickerDialog& dialog = *dialogs().numberPicker;
    const TipSheet texts = m_state.sheet();
    if (const auto picked =
            dialog.pickRow(QStringLiteral("%1. ").arg(row + 1) + message(Msg::Tip), texts[row])) {
        m_state.setSheetRow(row, *picked);
        // The changed row's colours, sum and hits at once, not when a field is next left.
        if (m_state.checkEnabled())
            checkSheet();
    }
    // pickRow is given the row's own title ("3. " and the tip word for row 2), so the general
    // title is put back afterwards.
    dialog.setWindowTitle(message(Msg::NumberChoiceTitle));
}

void TipSheetController::saveSheet()
{
    // The proposed name comes from the picked date and today's day number.
    const QString proposal = QString::fromStdString(
        proposedTipFileName(m_state.pickedDate(), platform::toDayNumber(m_services.clock.today())));
    const auto path = m_services.dialogs.saveFileName(m_state.dataFolder() + proposal,
                                                      message(Msg::TipFileFilter), QStringLiteral("kzt"));
    if (path)
        writeTipFile(path->toStdString(), m_state.sheet());
}

void TipSheetController::loadSheet(const QString& path)
{
    // Reading comes first, so a throw here leaves the sheet untouched.
    const TipSheet loaded = readTipFile(path.toStdString());
    // Clears the unlocked rows and runs a check; setSheet then replaces all rows, locked ones too,
    // with the loaded ones.
    clearSheet();
    m_state.setSheet(loaded);
}

void TipSheetController::openSheet()
{
    const auto path = m_services.dialogs.openFileName(m_state.dataFolder(), message(Msg::TipFileFilter));
    if (!path)
        return;
    loadSheet(*path);
    // Runs only after a load that did not throw, since a throw from loadSheet ends the handler.
    m_window.drawHistory().showDrawAtPickerDate();
}

void TipSheetController::showTipText()
{
    TipTextSetup setup;
    // The tip date is derived from the shown draw's date and both weekday switches.
    setup.tipDate = tipDate(m_state.shownDrawDate(), weekdaySwitches().saturday, weekdaySwitches().thursday);
    setup.tipWord = message(Msg::Tip).toStdString();
    setup.tipFor = message(Msg::TipFor).toStdString();
    setup.productPage = links::productPage.toStdString();
    setup.longDayNames = m_services.localizer.weekdayNames();
    const std::string text = tipText(m_state.sheet(), setup);
    const QString path = m_state.dataFolder() + QString::fromLatin1(kTipTextFileName);
    writeTipText(path.toStdString(), text);
    openForUser(m_services, QUrl::fromLocalFile(path));
}

void TipSheetController::askSlipNumber()
{
    const auto answer = m_services.dialogs.inputText(
        message(Msg::EnterSlipNumber), message(Msg::SlipNumber) + QStringLiteral(": "), m_state.slipNumber());
    // A cancelled input keeps the current number; the caption is rewritten either way.
    if (answer)
        m_state.setSlipNumber(*answer);
    m_pages.drawStrip->setSlipNumberCaption(message(Msg::SlipNumber) + QStringLiteral(": ") +
                                            m_state.slipNumber());
}

void TipSheetController::updateSlipNumberCaption()
{
    const QString number = m_state.slipNumber();
    // An empty slip number shows the prompt to enter one instead of the number.
    m_pages.drawStrip->setSlipNumberCaption(number.isEmpty()
                                                ? message(Msg::EnterSlipNumber)
                                                : message(Msg::SlipNumber) + QStringLiteral(": ") + number);
}

} // namespace primitiva
