/*
 * Builds a dialog of 49 numbered check boxes, seven to a row, each with a weight string kept in
 * m_weights and shown as the box's tooltip, plus buttons that end the dialog with a result code,
 * save or load the list and run a timed random choice. Clicks and mouse releases on a box pass the
 * box's state, its weight and m_minusWeights to weightRule, and write back the state and weight it
 * returns. The event filter sets m_minusWeights from the button of the last release. Random
 * picking keeps its state in m_choice: toggleRandomChoice starts or stops the timer, and each tick
 * checks and colours the picked boxes. done stops any running choice before the dialog closes.
 */
#include "generator/ui/numberpickerdialog.h"

#include "common/messages.h"
#include "common/messagetext.h"
#include "common/ui/controls.h"
#include "common/randomsource.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/userdialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QFontMetrics>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace primitiva {

namespace {
// The file-dialog filter for weight lists, shared by saving and loading.
QString listFilter()
{
    return QString::fromStdString(messageText(Msg::WeightListFilter));
}
} // namespace

NumberPickerDialog::NumberPickerDialog(platform::UserDialogs& dialogs, platform::Clock& clock,
                                       QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_clock(clock)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QString::fromUtf8("Welche Zahlen für die Berechnung"));

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // Box n sits at row (n-1)/7, column (n-1)%7; for example 15 lands at row 2, column 0, and 49
    // at row 6, column 6.
    for (int n = 1; n <= 49; ++n) {
        auto* box =
            ui::makeCheckBox(this, ("CheckBox" + std::to_string(n)).c_str(), QString::number(n), true);
        box->setProperty(ui::kNotTranslated, true); // captions are numbers, hints are weights
        // Without auto-fill the box paints no background of its own, so the Window colour that
        // setBoxColour sets would not show.
        box->setAutoFillBackground(true);
        box->installEventFilter(this);
        box->setMouseTracking(true);
        // clicked arrives after the box has toggled, so the rule sees the new checked state; the
        // event filter has already set m_minusWeights from this release.
        connect(box, &QCheckBox::clicked, this, [this, n] { applyWeightRule(n); });
        m_boxes[n - 1] = box;
        grid->addWidget(box, (n - 1) / 7, (n - 1) % 7);
    }
    resetBoxColours();

    m_okButton = ui::makeButton(this, "BitBtn1", QStringLiteral("OK"));
    m_okButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_abortButton = ui::makeButton(this, "BitBtn2", QStringLiteral("Abbrechen"));
    m_abortButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    m_computeButton = ui::makeButton(this, "BitBtn3", QStringLiteral("&Rechnen"));
    m_computeButton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_randomButton = ui::makeButton(this, "BitBtn4", QStringLiteral("&Zufall"));
    m_randomButton->hide();
    m_saveListButton =
        ui::makeFlatButton(this, "SpeedButton1", QString(), QStringLiteral("Speichern der Liste"));
    m_saveListButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_loadListButton =
        ui::makeFlatButton(this, "SpeedButton2", QString(), QStringLiteral("Laden der Liste"));
    m_loadListButton->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_statusLabel = ui::makeLabel(this, "StatusBar1", QString());
    ui::markAsData(m_statusLabel);
    m_statusLabel->setFrameShape(QFrame::StyledPanel);
    m_statusLabel->setMinimumHeight(m_statusLabel->fontMetrics().height() + 6);
    m_randomTimer = new QTimer(this);
    m_randomTimer->setObjectName(QStringLiteral("Timer1"));
    // Each timeout runs one showRandomChoiceStep, so a running choice redraws the boxes every 25
    // ms.
    m_randomTimer->setInterval(25);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_saveListButton);
    buttons->addWidget(m_loadListButton);
    buttons->addStretch(1);
    buttons->addWidget(m_randomButton);
    buttons->addWidget(m_computeButton);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_abortButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addWidget(m_statusLabel);

    // All three results go through the overridden done, so each of them stops a running random
    // choice.
    connect(m_okButton, &QPushButton::clicked, this, [this] { done(Ok); });
    connect(m_abortButton, &QPushButton::clicked, this, [this] { done(Abort); });
    connect(m_computeButton, &QPushButton::clicked, this, [this] { done(Retry); });
    connect(m_randomButton, &QPushButton::clicked, this, &NumberPickerDialog::toggleRandomChoice);
    connect(m_saveListButton, &QToolButton::clicked, this, &NumberPickerDialog::saveList);
    connect(m_loadListButton, &QToolButton::clicked, this, &NumberPickerDialog::loadList);
    connect(m_randomTimer, &QTimer::timeout, this, &NumberPickerDialog::showRandomChoiceStep);
}

WeightList NumberPickerDialog::weights() const
{
    WeightList list;
    for (int n = 1; n <= 49; ++n)
        list[n - 1] = {m_boxes[n - 1]->isChecked(), m_weights[n - 1].toStdString()};
    return list;
}

// setChecked does not emit clicked, so loading a list leaves the weight rule out, as the header
// promises.
void NumberPickerDialog::setWeights(const WeightList& list)
{
    for (int n = 1; n <= 49; ++n) {
        m_boxes[n - 1]->setChecked(list[n - 1].checked);
        m_weights[n - 1] = QString::fromStdString(list[n - 1].weight);
        m_boxes[n - 1]->setToolTip(m_weights[n - 1]);
    }
}

void NumberPickerDialog::setBoxColour(int number, const QColor& colour)
{
    QCheckBox* box = m_boxes[number - 1];
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
}

void NumberPickerDialog::resetBoxColours()
{
    // The tooltip background is the colour of an unpicked box; showRandomChoiceStep uses the same
    // colour for boxes it does not pick.
    const QColor background = palette().color(QPalette::ToolTipBase);
    for (int n = 1; n <= 49; ++n)
        setBoxColour(n, background);
}

void NumberPickerDialog::showStatus(int number)
{
    m_statusLabel->setText(
        QString::fromStdString(weightStatusText(number, m_weights[number - 1].toStdString())));
}

void NumberPickerDialog::applyWeightRule(int number)
{
    QCheckBox* box = m_boxes[number - 1];
    // The rule may overrule the click: the checked state it returns replaces the toggle, and its
    // weight replaces both the stored string and the tooltip.
    const NumberWeight after =
        weightRule({box->isChecked(), m_weights[number - 1].toStdString()}, m_minusWeights);
    m_weights[number - 1] = QString::fromStdString(after.weight);
    box->setToolTip(m_weights[number - 1]);
    box->setChecked(after.checked);
    showStatus(number);
}

void NumberPickerDialog::setBoxChecked(int number, bool checked)
{
    // Without a change of state the rule is not run, so re-setting a box as it stands leaves its
    // weight alone.
    if (m_boxes[number - 1]->isChecked() == checked)
        return;
    m_boxes[number - 1]->setChecked(checked);
    // The program's own changes count as plain clicks: a right-button release earlier must
    // not make the random choice or the row editing drop the numbers they pick.
    const bool minus = m_minusWeights;
    // The flag is cleared only for this call and then restored, so the user's next click still
    // sees the button of the last release.
    m_minusWeights = false;
    applyWeightRule(number);
    m_minusWeights = minus;
}

bool NumberPickerDialog::eventFilter(QObject* watched, QEvent* event)
{
    for (int n = 1; n <= 49; ++n) {
        if (watched != m_boxes[n - 1])
            continue;
        if (event->type() == QEvent::MouseButtonRelease) {
            // A right-button release lowers the weight; any other release raises it again.
            m_minusWeights = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
            if (m_minusWeights)
                applyWeightRule(n);
        } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            showStatus(n);
        }
        break;
    }
    // The filter never swallows an event: the box still handles every release and move after this.
    return QDialog::eventFilter(watched, event);
}

void NumberPickerDialog::saveList()
{
    // The file dialogs start in the data folder.
    const QString proposal =
        platform::homeDirectory() +
        QString::fromStdString(proposedWeightFileName(platform::toDayNumber(m_clock.today())));
    // The proposal is the home directory plus a name built from today's day number; the last
    // argument is the default suffix.
    const auto path = m_dialogs.saveFileName(proposal, listFilter(), QStringLiteral("kzw"));
    if (!path)
        return;
    try {
        // The list is converted first and written second, and the dialog then shows exactly what
        // was written; if either step throws, the boxes keep their state and only an error dialog
        // appears.
        const WeightList saved = weightsAsSaved(weights());
        writeWeightFile(path->toStdString(), saved);
        setWeights(saved);
    } catch (const std::exception& e) {
        m_dialogs.error(QString::fromUtf8(e.what()));
    }
}

void NumberPickerDialog::loadList()
{
    const QString proposal =
        platform::homeDirectory() +
        QString::fromStdString(proposedWeightFileName(platform::toDayNumber(m_clock.today())));
    const auto path = m_dialogs.openFileName(proposal, listFilter());
    if (!path)
        return;
    try {
        // A failed read throws before setWeights runs, so the boxes keep their previous state.
        setWeights(readWeightFile(path->toStdString()));
    } catch (const std::exception& e) {
        m_dialogs.error(QString::fromUtf8(e.what()));
    }
}

void NumberPickerDialog::toggleRandomChoice()
{
    // Started: the idle caption is kept for later, every box is cleared as a plain click would
    // clear it, the colours are reset and the timer runs. Fixed leaves everything as it is, and
    // Stopped ends the ticks and restores the caption.
    switch (randomChoiceClick(m_choice, m_maxNumbers)) {
    case RandomChoiceClick::Started:
        m_idleRandomCaption = m_randomButton->text();
        for (int n = 1; n <= 49; ++n)
            setBoxChecked(n, false);
        resetBoxColours();
        m_randomTimer->start();
        break;
    case RandomChoiceClick::Fixed:
        break;
    case RandomChoiceClick::Stopped:
        m_randomTimer->stop();
        restoreRandomCaption();
        break;
    }
}

void NumberPickerDialog::showRandomChoiceStep()
{
    try {
        // picked is indexed by number minus one; picked boxes turn yellow, the others get the
        // tooltip background again.
        const auto picked = randomChoiceStep(m_choice, m_maxNumbers, programRandom());
        m_randomButton->setText(runningRandomCaption(m_choice.nextPosition));
        const QColor background = palette().color(QPalette::ToolTipBase);
        for (int n = 1; n <= 49; ++n) {
            setBoxChecked(n, picked[n - 1]);
            setBoxColour(n, picked[n - 1] ? QColor(255, 255, 0) : background);
        }
    } catch (const std::exception& e) {
        // An error ends the ticking, so the message does not appear again at every later timeout.
        m_randomTimer->stop();
        m_dialogs.error(QString::fromUtf8(e.what()));
    }
}

void NumberPickerDialog::done(int result)
{
    // Closing stops a running random choice; the next one starts afresh.
    m_randomTimer->stop();
    restoreRandomCaption();
    // Resetting m_choice makes the next click on the random button begin a new choice.
    stopRandomChoice(m_choice);
    QDialog::done(result);
}

QString NumberPickerDialog::runningRandomCaption(int position)
{
    return QString::fromStdString(messageText(Msg::RandomStopCaption, {std::to_string(position)}));
}

void NumberPickerDialog::restoreRandomCaption()
{
    // The caption is stored only when a choice starts, so closing without a running choice keeps
    // the button's text; clearing it keeps a second restore from reapplying an old caption.
    if (!m_idleRandomCaption.isEmpty())
        m_randomButton->setText(m_idleRandomCaption);
    m_idleRandomCaption.clear();
}

void NumberPickerDialog::showEvent(QShowEvent* event)
{
    // The random button is as wide as its widest caption, the running one with a two-digit
    // position too, so that the dialog keeps its width while the choice runs.
    const QFontMetrics metrics(m_randomButton->font());
    const QString caption = m_randomButton->text();
    // padding is what the button adds around its text. widest takes the idle caption without its
    // mnemonic ampersand or the running caption at position 88, whichever measures wider.
    const int padding = m_randomButton->sizeHint().width() - metrics.horizontalAdvance(caption);
    const int widest = std::max(metrics.horizontalAdvance(QString(caption).remove(QLatin1Char('&'))),
                                metrics.horizontalAdvance(runningRandomCaption(88)));
    m_randomButton->setMinimumWidth(widest + padding);
    QDialog::showEvent(event);
}

} // namespace primitiva
