#include "generator/ui/numberpickerdialog.h"

#include "common/ui/controls.h"
#include "generator/randomsource.h"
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
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace primitiva {

namespace {
const QString kListFilter = QStringLiteral("Werteliste (*.kzw)");
}

NumberPickerDialog::NumberPickerDialog(platform::UserDialogs& dialogs, platform::Clock& clock,
                                       QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_clock(clock)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QString::fromUtf8("Welche Zahlen für die Berechnung"));

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int n = 1; n <= 49; ++n) {
        auto* box =
            ui::makeCheckBox(this, ("CheckBox" + std::to_string(n)).c_str(), QString::number(n), true);
        box->setProperty(ui::kNotTranslated, true); // captions are numbers, hints are weights
        box->setAutoFillBackground(true);
        box->installEventFilter(this);
        box->setMouseTracking(true);
        connect(box, &QCheckBox::clicked, this, [this, n] { applyWeightRule(n); });
        boxes[n - 1] = box;
        grid->addWidget(box, (n - 1) / 7, (n - 1) % 7);
    }
    resetBoxColours();

    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("OK"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("Abbrechen"));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BitBtn3 = ui::makeButton(this, "BitBtn3", QStringLiteral("&Rechnen"));
    BitBtn3->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BitBtn4 = ui::makeButton(this, "BitBtn4", QStringLiteral("&Zufall"));
    BitBtn4->hide();
    SpeedButton1 =
        ui::makeSpeedButton(this, "SpeedButton1", QString(), QStringLiteral("Speichern der Liste"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    SpeedButton2 = ui::makeSpeedButton(this, "SpeedButton2", QString(), QStringLiteral("Laden der Liste"));
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    StatusBar1 = ui::makeLabel(this, "StatusBar1", QString());
    ui::markAsData(StatusBar1);
    StatusBar1->setFrameShape(QFrame::StyledPanel);
    StatusBar1->setMinimumHeight(StatusBar1->fontMetrics().height() + 6);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(25);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn4);
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addWidget(StatusBar1);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(Ok); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(Abort); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { done(Retry); });
    connect(BitBtn4, &QPushButton::clicked, this, &NumberPickerDialog::toggleRandomChoice);
    connect(SpeedButton1, &QToolButton::clicked, this, &NumberPickerDialog::saveList);
    connect(SpeedButton2, &QToolButton::clicked, this, &NumberPickerDialog::loadList);
    connect(Timer1, &QTimer::timeout, this, &NumberPickerDialog::showRandomChoiceStep);
}

WeightList NumberPickerDialog::weights() const
{
    WeightList list;
    for (int n = 1; n <= 49; ++n)
        list[n - 1] = {boxes[n - 1]->isChecked(), m_weights[n - 1].toStdString()};
    return list;
}

void NumberPickerDialog::setWeights(const WeightList& list)
{
    for (int n = 1; n <= 49; ++n) {
        boxes[n - 1]->setChecked(list[n - 1].checked);
        m_weights[n - 1] = QString::fromStdString(list[n - 1].weight);
        boxes[n - 1]->setToolTip(m_weights[n - 1]);
    }
}

void NumberPickerDialog::setBoxColour(int number, const QColor& colour)
{
    QCheckBox* box = boxes[number - 1];
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
}

void NumberPickerDialog::resetBoxColours()
{
    const QColor background = palette().color(QPalette::ToolTipBase);
    for (int n = 1; n <= 49; ++n)
        setBoxColour(n, background);
}

void NumberPickerDialog::showStatus(int number)
{
    StatusBar1->setText(
        QString::fromStdString(weightStatusText(number, m_weights[number - 1].toStdString())));
}

void NumberPickerDialog::applyWeightRule(int number)
{
    QCheckBox* box = boxes[number - 1];
    const NumberWeight after =
        weightRule({box->isChecked(), m_weights[number - 1].toStdString()}, minusWeights);
    m_weights[number - 1] = QString::fromStdString(after.weight);
    box->setToolTip(m_weights[number - 1]);
    box->setChecked(after.checked);
    showStatus(number);
}

void NumberPickerDialog::setBoxChecked(int number, bool checked)
{
    if (boxes[number - 1]->isChecked() == checked)
        return;
    boxes[number - 1]->setChecked(checked);
    // The program's own changes count as plain clicks: a right-button release earlier must
    // not make the random choice or the row editing drop the numbers they pick.
    const bool minus = minusWeights;
    minusWeights = false;
    applyWeightRule(number);
    minusWeights = minus;
}

bool NumberPickerDialog::eventFilter(QObject* watched, QEvent* event)
{
    for (int n = 1; n <= 49; ++n) {
        if (watched != boxes[n - 1])
            continue;
        if (event->type() == QEvent::MouseButtonRelease) {
            // A right-button release lowers the weight; any other release raises it again.
            minusWeights = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
            if (minusWeights)
                applyWeightRule(n);
        } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            showStatus(n);
        }
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void NumberPickerDialog::saveList()
{
    // The file dialogs start in the data folder.
    const QString proposal = platform::homeDirectory() + QString::fromStdString(proposedWeightFileName(
                                                             platform::toDayNumber(m_clock.today())));
    const auto path = m_dialogs.saveFileName(proposal, kListFilter, QStringLiteral("kzw"));
    if (!path)
        return;
    try {
        const WeightList saved = weightsAsSaved(weights());
        writeWeightFile(path->toStdString(), saved);
        setWeights(saved);
    } catch (const std::exception& e) {
        m_dialogs.error(QString::fromUtf8(e.what()));
    }
}

void NumberPickerDialog::loadList()
{
    const QString proposal = platform::homeDirectory() + QString::fromStdString(proposedWeightFileName(
                                                             platform::toDayNumber(m_clock.today())));
    const auto path = m_dialogs.openFileName(proposal, kListFilter);
    if (!path)
        return;
    try {
        setWeights(readWeightFile(path->toStdString()));
    } catch (const std::exception& e) {
        m_dialogs.error(QString::fromUtf8(e.what()));
    }
}

void NumberPickerDialog::toggleRandomChoice()
{
    switch (randomChoiceClick(choice, maxNumbers)) {
    case RandomChoiceClick::Started:
        for (int n = 1; n <= 49; ++n)
            setBoxChecked(n, false);
        resetBoxColours();
        Timer1->start();
        break;
    case RandomChoiceClick::Fixed:
        break;
    case RandomChoiceClick::Stopped:
        Timer1->stop();
        BitBtn4->setText(QStringLiteral("Zufall"));
        break;
    }
}

void NumberPickerDialog::showRandomChoiceStep()
{
    try {
        const auto picked = randomChoiceStep(choice, maxNumbers, programRandom());
        BitBtn4->setText(QStringLiteral("%1 Stopp").arg(choice.Losgeht));
        const QColor background = palette().color(QPalette::ToolTipBase);
        for (int n = 1; n <= 49; ++n) {
            setBoxChecked(n, picked[n - 1]);
            setBoxColour(n, picked[n - 1] ? QColor(255, 255, 0) : background);
        }
    } catch (const std::exception& e) {
        Timer1->stop();
        m_dialogs.error(QString::fromUtf8(e.what()));
    }
}

void NumberPickerDialog::done(int result)
{
    // Closing stops a running random choice; the next one starts afresh.
    Timer1->stop();
    BitBtn4->setText(QStringLiteral("Zufall"));
    stopRandomChoice(choice);
    QDialog::done(result);
}

} // namespace primitiva
