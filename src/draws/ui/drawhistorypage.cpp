/*
 * Builds the history page: the picked date with the shown draw's text, the buttons that keep the
 * draw history current, eight diagram buttons and the two historical analyses, stacked as untitled
 * frames. The widgets stay private, and each click is re-emitted as one of the page's signals, so
 * the page does no work itself and its owner reacts to those signals. The owner drives the page
 * back through pickedDate, setShownDrawText and setLongOperation, and calls bindSettings to tie
 * the checkbox to its setting.
 */
#include "draws/ui/drawhistorypage.h"

#include "common/ui/controls.h"
#include "common/ui/settingsmodel.h"
#include "stats/statistic.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace primitiva {

// All children are parented to the page or its frames, so they are deleted with it.
DrawHistoryPage::DrawHistoryPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet4"));

    // Untitled frames: with four groups the page only fits its designed height so.
    const auto frame = [this](const char* name) {
        auto* f = new QFrame(this);
        f->setObjectName(QLatin1String(name));
        f->setFrameShape(QFrame::StyledPanel);
        return f;
    };
    QFrame* shown = frame("Panel5");
    auto* dateLabel = ui::makeLabel(shown, "Label11", QStringLiteral("Datum:"));
    m_datePicker =
        ui::makeDatePicker(shown, "DateTimePicker1",
                           QString::fromUtf8("Dieses Datum gilt als ENddatum für die Berechnung, Ziehungen "
                                             "danach werden nicht berücksichtigt"));
    dateLabel->setBuddy(m_datePicker);
    // QDateEdit emits dateChanged whenever the date changes, including through setPickedDate and
    // pickDateIfInRange, so listeners see every change and not only user edits.
    connect(m_datePicker, &QDateEdit::dateChanged, this, &DrawHistoryPage::pickedDateChanged);
    m_showDrawButton = ui::makeFlatButton(
        shown, "SpeedButton5", QStringLiteral("Ziehung anzeigen"),
        QStringLiteral("Ziehung zum gewählten Datum anzeigen und die Tipps damit auswerten"));
    m_showDrawButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_drawText = ui::makeLabel(shown, "Label29", QString());
    ui::markAsData(m_drawText);
    QFont drawFont = m_drawText->font();
    drawFont.setBold(true);
    m_drawText->setFont(drawFont);
    m_drawText->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Row 0 holds the label, picker and show button, packed left by the stretch on the empty
    // column 3. The draw text spans all four columns of row 1.
    auto* grid = new QGridLayout(shown);
    grid->setVerticalSpacing(2);
    grid->addWidget(dateLabel, 0, 0);
    grid->addWidget(m_datePicker, 0, 1);
    grid->addWidget(m_showDrawButton, 0, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(m_drawText, 1, 0, 1, 4);

    QFrame* keeping = frame("Panel6");
    m_updateButton = ui::makeButton(keeping, "BitBtn1", QStringLiteral("&Datenbank aktualisieren"),
                                    QStringLiteral("Neue Ziehungen vom Ziehungsdaten-Server holen"));
    m_updateButton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_stopUpdateButton = ui::makeFlatButton(keeping, "SpeedButton8", QStringLiteral("Stopp"),
                                             QStringLiteral("Stoppt das Einlesen"));
    m_stopUpdateButton->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    // Stays hidden until setLongOperation shows it for a draw update.
    m_stopUpdateButton->hide();
    m_rebuildButton =
        ui::makeButton(keeping, "BitBtn2", QStringLiteral("Datenbank neu anlegen"),
                       QString::fromUtf8("Alle Ziehungen ab dem gewählten Datum neu vom Server holen"));
    m_enterButton = ui::makeButton(keeping, "BitBtn8", QStringLiteral("Eingeben"),
                                   QStringLiteral("manuelle eingaben der Ziehungsdaten."));
    m_deleteButton = ui::makeButton(keeping, "BitBtn6", QString::fromUtf8("Löschen"),
                                    QString::fromUtf8("Löschen der aktuell angezeigten Ziehung"));
    m_importButton = ui::makeButton(keeping, "BitBtn20", QStringLiteral("Importieren"),
                                    QStringLiteral("Ziehungen aus einer Ergebnisdatei (CSV) übernehmen"));
    auto* keepingGrid = new QGridLayout(keeping);
    keepingGrid->setVerticalSpacing(2);
    keepingGrid->addWidget(m_updateButton, 0, 0);
    keepingGrid->addWidget(m_rebuildButton, 0, 1);
    keepingGrid->addWidget(m_stopUpdateButton, 0, 2);
    keepingGrid->addWidget(m_importButton, 1, 0);
    keepingGrid->addWidget(m_enterButton, 1, 1);
    keepingGrid->addWidget(m_deleteButton, 1, 2);

    QFrame* diagrams = frame("Panel7");
    auto* overdueButton =
        ui::makeButton(diagrams, "Button5", QStringLiteral("Ausstehende"),
                       QString::fromUtf8("Wie lange die einzelnen Zahlen schon nicht mehr gezogen wurden"));
    auto* reintegroOverdueButton =
        ui::makeButton(diagrams, "Button8", QStringLiteral("Superzahl ausstehende"),
                       QString::fromUtf8("Wie lange die Reintegro-Ziffern schon nicht mehr gezogen wurden"));
    auto* pairsButton =
        ui::makeButton(diagrams, "Button2", QStringLiteral("Paare suchen"),
                       QString::fromUtf8("Erzeugen der Grafik für die Paarbildung der Zahlen"));
    auto* triplesButton =
        ui::makeButton(diagrams, "Button3", QStringLiteral("Dreier suchen"),
                       QString::fromUtf8("Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen"));
    auto* quadruplesButton =
        ui::makeButton(diagrams, "Button4", QStringLiteral("Vierer suchen"),
                       QString::fromUtf8("Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen"));
    auto* primesButton = ui::makeButton(diagrams, "Button9", QStringLiteral("Primzahlen pro Tipp"),
                                        QStringLiteral("Diagramm der Primzahlen pro Ziehung"));
    auto* oddButton = ui::makeButton(diagrams, "Button10", QStringLiteral("Ungerade pro Tipp"),
                                     QStringLiteral("Diagramm der ungeraden Zahlen pro Ziehung"));
    auto* evenButton = ui::makeButton(diagrams, "Button11", QStringLiteral("Gerade pro Tipp"),
                                      QStringLiteral("Diagramm der geraden Zahlen pro Ziehung"));
    auto* diagramGrid = new QGridLayout(diagrams);
    diagramGrid->setVerticalSpacing(2);
    // Index i goes to row i / 3, column i % 3. For example, primesButton (index 2) lands at row 0,
    // column 2, and evenButton (index 7) at row 2, column 1, leaving the last cell empty.
    QPushButton* const order[] = {overdueButton, reintegroOverdueButton, primesButton, pairsButton,
                                  triplesButton, quadruplesButton,       oddButton,    evenButton};
    for (int i = 0; i < 8; ++i)
        diagramGrid->addWidget(order[i], i / 3, i % 3);

    QFrame* analyses = frame("Panel10");
    auto* Label93 = ui::makeLabel(
        analyses, "Label93", QStringLiteral("Grafische Analyse beginnen mit dem oben angegebenen Datum"));
    QFont bold = Label93->font();
    bold.setBold(true);
    Label93->setFont(bold);
    const QString analysisHint =
        QString::fromUtf8("Berechnung und Erfolg beginnend mit dem oben gewählten Datum");
    m_parameterAnalysisButton = ui::makeButton(
        analyses, "BitBtn9",
        QString::fromUtf8("Historische Analyse der Parameter beginnenden mit oben gewähltem Datum"),
        analysisHint);
    // Created unchecked and unbound; bindSettings ties it to its setting later.
    m_recomputeAfterWinBox = ui::makeCheckBox(
        analyses, "CheckBox31", QStringLiteral("Neuberechnung  nur wenn ein 3er erzielt wurde"), false);
    auto* paramsNote = ui::makeLabel(
        analyses, "Label94",
        QStringLiteral("Anhand der eingestellten Parameter werden Tipps berechnet und ausgewertet"));
    m_repeatAnalysisButton = ui::makeButton(
        analyses, "BitBtn19", QString::fromUtf8("Historische Analyse beginnend mit dem oben gewähltem Datum"),
        analysisHint);
    auto* repeatNote =
        ui::makeLabel(analyses, "Label95", QStringLiteral("War eine Ziehung schon einmal ein 5er oder 6er?"));
    m_stopAnalysisButton = ui::makeFlatButton(analyses, "SpeedButton40", QStringLiteral("Stopp"),
                                               QStringLiteral("Stoppt die laufende Analyse"));
    m_stopAnalysisButton->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    // Stays hidden until setLongOperation shows it for an analysis.
    m_stopAnalysisButton->hide();
    // The stop button shares row 0 with the title, pinned right. Each analysis button is followed
    // by its note, all spanning both columns.
    auto* analysisGrid = new QGridLayout(analyses);
    analysisGrid->setVerticalSpacing(2);
    analysisGrid->addWidget(Label93, 0, 0);
    analysisGrid->addWidget(m_stopAnalysisButton, 0, 1, Qt::AlignRight);
    analysisGrid->addWidget(m_parameterAnalysisButton, 1, 0, 1, 2);
    analysisGrid->addWidget(paramsNote, 2, 0, 1, 2);
    analysisGrid->addWidget(m_recomputeAfterWinBox, 3, 0, 1, 2);
    analysisGrid->addWidget(m_repeatAnalysisButton, 4, 0, 1, 2);
    analysisGrid->addWidget(repeatNote, 5, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(shown);
    layout->addWidget(keeping);
    layout->addWidget(diagrams);
    layout->addWidget(analyses);
    // The stretch takes the spare height, keeping the frames at the top.
    layout->addStretch(1);

    // The prize tables of the stored draws, from the results feed.
    m_prizesButton = ui::makeButton(
        keeping, "BitBtn21", QStringLiteral("Gewinnquoten holen"),
        QString::fromUtf8("Die Gewinnquoten der gespeicherten Ziehungen ab dem gewählten Datum vom "
                          "Ergebnisdienst holen"));
    keepingGrid->addWidget(m_prizesButton, 2, 0);

    // Each click is forwarded as a page signal; the page itself starts nothing.
    connect(m_prizesButton, &QPushButton::clicked, this, &DrawHistoryPage::prizesRequested);
    connect(m_showDrawButton, &QToolButton::clicked, this, &DrawHistoryPage::showDrawRequested);
    connect(m_updateButton, &QPushButton::clicked, this, &DrawHistoryPage::updateRequested);
    connect(m_stopUpdateButton, &QToolButton::clicked, this, &DrawHistoryPage::stopUpdateRequested);
    // Qt calls slots in connection order, so stopUpdateRequested is emitted before the button
    // hides itself. Once hidden it cannot be clicked twice, and only setLongOperation shows it
    // again.
    connect(m_stopUpdateButton, &QToolButton::clicked, m_stopUpdateButton, &QWidget::hide);
    connect(m_rebuildButton, &QPushButton::clicked, this, &DrawHistoryPage::rebuildRequested);
    connect(m_enterButton, &QPushButton::clicked, this, &DrawHistoryPage::enterDrawRequested);
    connect(m_deleteButton, &QPushButton::clicked, this, &DrawHistoryPage::deleteDrawRequested);
    connect(m_importButton, &QPushButton::clicked, this, &DrawHistoryPage::importRequested);
    connect(m_parameterAnalysisButton, &QPushButton::clicked, this,
            &DrawHistoryPage::parameterAnalysisRequested);
    connect(m_repeatAnalysisButton, &QPushButton::clicked, this, &DrawHistoryPage::repeatAnalysisRequested);
    connect(m_stopAnalysisButton, &QToolButton::clicked, this, &DrawHistoryPage::stopAnalysisRequested);
    // Pairs each diagram button with the statistic it asks for. This list's order does not affect
    // placement, which the order array already fixed.
    const std::pair<QPushButton*, StatisticKind> diagramKinds[] = {
        {overdueButton, StatisticKind::NumberOverdue},
        {reintegroOverdueButton, StatisticKind::ReintegroOverdue},
        {pairsButton, StatisticKind::Pairs},
        {triplesButton, StatisticKind::Triples},
        {quadruplesButton, StatisticKind::Quadruples},
        {primesButton, StatisticKind::Primes},
        {oddButton, StatisticKind::Odd},
        {evenButton, StatisticKind::Even}};
    // The init-capture kind = kind copies the structured binding into the lambda, because a
    // structured binding cannot be captured directly before C++20. Each lambda then emits its own
    // kind.
    for (const auto& [button, kind] : diagramKinds)
        connect(button, &QPushButton::clicked, this,
                [this, kind = kind] { emit statisticRequested(kind, true); });
}

void DrawHistoryPage::bindSettings(SettingsModel& settings)
{
    // Binds the recompute-after-win checkbox to kRecomputeAfterWinOnly in the given model.
    settings.bind(m_recomputeAfterWinBox, setting::kRecomputeAfterWinOnly);
}

QDate DrawHistoryPage::pickedDate() const
{
    return m_datePicker->date();
}

void DrawHistoryPage::setPickedDate(const QDate& date)
{
    m_datePicker->setDate(date);
}

bool DrawHistoryPage::pickDateIfInRange(const QDate& date)
{
    // Refuses an invalid date or one outside the picker's minimum and maximum. It returns false
    // without calling setDate, so no pickedDateChanged is emitted; the bounds themselves are
    // accepted. For example, with a maximum of today, tomorrow's date returns false.
    if (!date.isValid() || date < m_datePicker->minimumDate() || date > m_datePicker->maximumDate())
        return false;
    m_datePicker->setDate(date);
    return true;
}

QString DrawHistoryPage::shownDrawText() const
{
    return m_drawText->text();
}

void DrawHistoryPage::setShownDrawText(const QString& text)
{
    m_drawText->setText(text);
}

void DrawHistoryPage::setLongOperation(LongOperation running)
{
    // With None, every listed input is enabled; any other value disables them all, the date picker
    // and checkbox included, so no second operation can start while one runs. The diagram buttons
    // are not listed, so their enabled state is left as it is.
    for (QWidget* input : std::initializer_list<QWidget*>{
             m_datePicker, m_showDrawButton, m_updateButton, m_rebuildButton, m_enterButton, m_deleteButton,
             m_importButton, m_prizesButton, m_parameterAnalysisButton, m_repeatAnalysisButton,
             m_recomputeAfterWinBox})
        input->setEnabled(running == LongOperation::None);
    // Only the stop button of the running kind shows: DrawUpdate shows the update's and Analysis
    // the analysis's, while None or any other value hides both.
    m_stopUpdateButton->setVisible(running == LongOperation::DrawUpdate);
    m_stopAnalysisButton->setVisible(running == LongOperation::Analysis);
}

} // namespace primitiva
