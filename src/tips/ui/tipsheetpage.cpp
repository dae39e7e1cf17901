/*
 * Builds the tip sheet page: a draw strip, the tip sheet widget, an odds line and a panel with two
 * rows of buttons, and turns each button's click into one of the page's request signals. The page
 * does no work of its own. The window listens to the signals and drives the page back through
 * setGenerateCaption, setOddsText and setLongOperation, which locks the inputs while a run goes
 * on. bindSettings ties the draw strip, the tip-count spin box and the sheet to a SettingsModel.
 */
#include "tips/ui/tipsheetpage.h"

#include "common/ui/controls.h"
#include "common/ui/settingsmodel.h"
#include "draws/ui/drawstrip.h"
#include "stats/statistic.h"
#include "tips/ui/tipsheetwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace primitiva {

TipSheetPage::TipSheetPage(QWidget* parent) : QWidget(parent)
{
    // Object names are the handles other code finds controls by (the tests click "BitBtn4" and
    // check "SpeedButton4"), so renaming one breaks those lookups.
    setObjectName(QStringLiteral("TabSheet1"));
    m_drawStrip = new DrawStrip(this);
    m_sheet = new TipSheetWidget(this);

    auto* buttonsPanel = new QWidget(this);
    buttonsPanel->setObjectName(QStringLiteral("Panel3"));
    // The clear, save and open buttons get an empty caption and a standard style icon; their
    // description goes in only as the hint argument.
    m_clearButton = ui::makeFlatButton(buttonsPanel, "SpeedButton11", QString(),
                                        QString::fromUtf8("Löschen aller Tipps"));
    m_clearButton->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    m_saveButton =
        ui::makeFlatButton(buttonsPanel, "SpeedButton15", QString(), QStringLiteral("Speichern des Tipps"));
    m_saveButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_openButton =
        ui::makeFlatButton(buttonsPanel, "SpeedButton16", QString(), QStringLiteral("Tipp laden aus Datei"));
    m_openButton->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_tipTextButton = ui::makeButton(buttonsPanel, "BitBtn7", QStringLiteral("Tipp"),
                                     QStringLiteral("Tipps als Text zusammenstellen und anzeigen"));
    m_tipTextButton->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    m_printButton = ui::makeFlatButton(
        buttonsPanel, "SpeedButton12", QStringLiteral("Schein drucken"),
        QString::fromUtf8("Wenn Sie schon einen Lottoschein haben können Sie Hier den Tipp "
                          "direkt in den Schein drucken oder Online abgeben"));
    m_printButton->setIcon(ui::printerIcon());
    m_distributionButton = ui::makeButton(buttonsPanel, "Button6", QStringLiteral("Tippverteilung"),
                                          QString::fromUtf8("Wie oft jede Zahl auf dem Tippschein vorkommt"));
    m_searchButton = ui::makeFlatButton(
        buttonsPanel, "SpeedButton4", QStringLiteral("Tipps in DB suchen"),
        QStringLiteral("Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"));
    m_searchButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // With auto-raise off, this tool button draws its frame at all times, not only under the
    // mouse.
    m_searchButton->setAutoRaise(false);
    m_generateButton = ui::makeButton(
        buttonsPanel, "BitBtn4", QStringLiteral("Tipps &berechnen"),
        QStringLiteral("Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet"));
    m_generateButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    // Fixing the minimum width at the size the first caption needs keeps the button from shrinking
    // when setGenerateCaption swaps in a shorter stop caption, so the row does not shift during a
    // run.
    m_generateButton->setMinimumWidth(m_generateButton->sizeHint().width());
    m_tipCountSpin = new QSpinBox(buttonsPanel);
    m_tipCountSpin->setObjectName(QStringLiteral("Edit80"));
    // The range matches the sheet's rows, and QSpinBox clamps any value to it, so setTipCount(20)
    // leaves 12. The 8 holds until bindSettings ties the spin box to kTipCount.
    m_tipCountSpin->setRange(1, 12);
    m_tipCountSpin->setValue(8);
    ui::setHint(m_tipCountSpin, QStringLiteral("Anzahl der zu berechnenden Tipps"));
    m_luckyNumberButton = ui::makeFlatButton(
        buttonsPanel, "SpeedButton13", QString::fromUtf8("Glückszahl setzen"),
        QString::fromUtf8("Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren "
                          "Tipp generieren"));
    m_luckyNumberButton->setAutoRaise(false);
    m_balanceButton =
        ui::makeButton(buttonsPanel, "BilanzButton", QStringLiteral("Bilanz"),
                       QString::fromUtf8("Was die Tipps in einem Zeitraum gekostet und gewonnen hätten"));
    // Created last so that the earlier controls keep their places in the label list.
    m_wheelButton = ui::makeButton(buttonsPanel, "SystemButton", QStringLiteral("System"),
                                   QString::fromUtf8("Ein System mit bewiesener Garantie für mehr als sechs "
                                                     "Ihrer Zahlen berechnen"));
    // The print button keeps its "Schein drucken" caption as text, but this style shows only its
    // icon.
    for (QToolButton* button : {m_clearButton, m_saveButton, m_openButton, m_printButton})
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Its text comes from the message table, not from the label list.
    m_oddsLabel = new QLabel(this);
    m_oddsLabel->setObjectName(QStringLiteral("GewinnchanceWert"));
    m_oddsLabel->setProperty(ui::kNotTranslated, true);
    // The odds line can be selected with the mouse so that its text can be copied.
    m_oddsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Two rows: computing the m_sheet, then working with it.
    auto* rows = new QVBoxLayout(buttonsPanel);
    // No margins here: the page layout's 6-pixel margin already frames the panel.
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* compute = new QHBoxLayout;
    compute->addWidget(m_generateButton);
    compute->addWidget(m_tipCountSpin);
    compute->addWidget(m_wheelButton);
    compute->addWidget(m_luckyNumberButton);
    // The stretch keeps the compute controls packed at the left edge.
    compute->addStretch(1);
    rows->addLayout(compute);
    m_buttonLayout = new QHBoxLayout;
    m_buttonLayout->addWidget(m_distributionButton);
    m_buttonLayout->addWidget(m_searchButton);
    m_buttonLayout->addWidget(m_balanceButton);
    // The stretch splits the second row: the statistic buttons sit at the left, and the clear,
    // save, open, print and tip-text buttons sit at the right.
    m_buttonLayout->addStretch(1);
    m_buttonLayout->addWidget(m_clearButton);
    m_buttonLayout->addWidget(m_saveButton);
    m_buttonLayout->addWidget(m_openButton);
    m_buttonLayout->addWidget(m_printButton);
    m_buttonLayout->addWidget(m_tipTextButton);
    rows->addLayout(m_buttonLayout);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_drawStrip);
    // Stretch factor 1 gives all spare height to the sheet; the strip, the odds line and the panel
    // keep their natural heights.
    layout->addWidget(m_sheet, 1);
    layout->addWidget(m_oddsLabel);
    layout->addWidget(buttonsPanel);

    connect(m_clearButton, &QToolButton::clicked, this, &TipSheetPage::clearRequested);
    connect(m_saveButton, &QToolButton::clicked, this, &TipSheetPage::saveRequested);
    connect(m_openButton, &QToolButton::clicked, this, &TipSheetPage::openRequested);
    connect(m_tipTextButton, &QPushButton::clicked, this, &TipSheetPage::tipTextRequested);
    connect(m_printButton, &QToolButton::clicked, this, &TipSheetPage::printRequested);
    // Only this button has no signal of its own: it asks for the tip distribution statistic and
    // passes true so that it is brought to the front.
    connect(m_distributionButton, &QPushButton::clicked, this,
            [this] { emit statisticRequested(StatisticKind::TipDistribution, true); });
    connect(m_searchButton, &QToolButton::clicked, this, &TipSheetPage::searchRequested);
    connect(m_generateButton, &QPushButton::clicked, this, &TipSheetPage::generateRequested);
    connect(m_luckyNumberButton, &QToolButton::clicked, this, &TipSheetPage::luckyNumberRequested);
    connect(m_balanceButton, &QPushButton::clicked, this, &TipSheetPage::balanceRequested);
    connect(m_wheelButton, &QPushButton::clicked, this, &TipSheetPage::wheelRequested);
}

void TipSheetPage::bindSettings(SettingsModel& settings)
{
    // The draw strip, the tip count and the sheet each bind to the same settings model; the page
    // itself stores nothing.
    m_drawStrip->bindSettings(settings);
    settings.bind(m_tipCountSpin, setting::kTipCount);
    m_sheet->bindSettings(settings);
}

int TipSheetPage::tipCount() const
{
    return m_tipCountSpin->value();
}

void TipSheetPage::setTipCount(int count)
{
    m_tipCountSpin->setValue(count);
}

QString TipSheetPage::generateCaption() const
{
    return m_generateButton->text();
}

void TipSheetPage::setGenerateCaption(const QString& caption)
{
    // A caption with "&" gives the button a keyboard mnemonic; "Tipps &berechnen" answers to
    // Alt+B.
    m_generateButton->setText(caption);
}

QString TipSheetPage::oddsText() const
{
    return m_oddsLabel->text();
}

void TipSheetPage::setOddsText(const QString& text)
{
    m_oddsLabel->setText(text);
}

void TipSheetPage::setLongOperation(LongOperation running)
{
    // LongOperation::None is the only idle state; any other value disables the listed inputs.
    const bool idle = running == LongOperation::None;
    // The tip-text, print and balance buttons are not in this list, and their enabled state is
    // left as it was.
    for (QWidget* input : std::initializer_list<QWidget*>{
             m_drawStrip, m_sheet, m_clearButton, m_saveButton, m_openButton, m_tipCountSpin,
             m_luckyNumberButton, m_distributionButton, m_searchButton, m_wheelButton})
        input->setEnabled(idle);
    // During a generator run the button stays enabled because clicking it stops the run. During
    // any other long operation, such as an update, it is disabled like the rest.
    m_generateButton->setEnabled(idle || running == LongOperation::Generation);
}

} // namespace primitiva
