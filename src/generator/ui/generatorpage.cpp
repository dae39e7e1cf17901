/*
 * Builds the generator's parameter page: four tabbed sub-pages of check boxes, spinners, labels
 * and diagram buttons, laid out row by row. The factory lambdas register every check box and
 * spinner by name in m_boxes and m_spinners. params, showParams, bindSettings and coupleRanges
 * reach the controls only through these maps, matching them to the generatorSwitches and
 * generatorSpinners tables by control or edit name. Diagram buttons and four clickable labels emit
 * statisticRequested with the statistic they refer to. While ranges are coupled, six spinners
 * limit each other; showParams uncouples them while it writes values and couples them again
 * afterwards.
 */
#include "generator/ui/generatorpage.h"

#include "common/ui/controls.h"
#include "common/ui/settingsmodel.h"
#include "generator/generatorparams.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>
#include <QToolButton>
#include <QVBoxLayout>

namespace primitiva {

namespace {

// Unlike the helper on the Berechnung page, this one gives the page no layout; rowsOf adds the
// page's only layout later.
QWidget* subPage(QTabWidget* tabs, const char* name, const QString& caption)
{
    auto* page = new QWidget(tabs);
    page->setObjectName(QLatin1String(name));
    tabs->addTab(page, caption);
    return page;
}

// Copies the label's own font and only sets it bold, so size and family stay as makeLabel left
// them.
QLabel* heading(QWidget* parent, const char* name, const QString& text)
{
    QLabel* label = ui::makeLabel(parent, name, text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A wrapping label is what Rows::add treats as the filler of its row.
QLabel* note(QWidget* parent, const char* name, const QString& text)
{
    QLabel* label = ui::makeLabel(parent, name, text);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Returns nullptr for a name that no box() call registered. coupleRanges and the constructor's
// connect loop use spinner() results without a check, so the names they use must be registered by
// spin().
QCheckBox* GeneratorPage::checkBox(const char* name) const
{
    const auto it = m_boxes.find(name);
    return it == m_boxes.end() ? nullptr : it->second;
}

// Looks up by edit name ("Edit55"), not by the settings control a spinner is bound to.
QSpinBox* GeneratorPage::spinner(const char* editName) const
{
    const auto it = m_spinners.find(editName);
    return it == m_spinners.end() ? nullptr : it->second;
}

// The order is needed: the sub-pages and their controls must exist before the connect loop looks
// spinners up by name. The final showParams call then writes the defaults and couples the ranges.
GeneratorPage::GeneratorPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet2"));
    // A button that shows the statistic a parameter refers to.
    const auto diagramButton = [this](StatisticKind kind, QWidget* subPageWidget, const char* name,
                                      const QString& hint) {
        // The button shows no text, only the standard info-view icon of the sub-page's style; the
        // hint goes to ui::setHint through makeFlatButton.
        QToolButton* button = ui::makeFlatButton(subPageWidget, name, QString(), hint);
        button->setIcon(subPageWidget->style()->standardIcon(QStyle::SP_FileDialogInfoView));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // kind is captured by value, so each button keeps its own statistic after the lambda
        // returns.
        connect(button, &QToolButton::clicked, this, [this, kind] { emit statisticRequested(kind, true); });
        return button;
    };
    m_subPages = new QTabWidget(this);
    m_subPages->setObjectName(QStringLiteral("PageControl2"));
    QWidget* statisticalPage = subPage(m_subPages, "TabSheet6", QStringLiteral("Statistisch"));
    QWidget* slipPage = subPage(m_subPages, "TabSheet7", QStringLiteral("Schein Optimierung"));
    QWidget* mathematicalPage = subPage(m_subPages, "TabSheet8", QStringLiteral("Mathematisch"));
    QWidget* generalPage = subPage(m_subPages, "TabSheet9", QStringLiteral("Allgemein"));

    // Factories that register the parameter controls under their names.
    const auto box = [this](QWidget* page, const char* name, const QString& caption,
                            const QString& hint = {}) {
        // Check boxes start unchecked. A repeated name would replace the earlier entry in m_boxes,
        // and only the later box would be read and written.
        QCheckBox* b = ui::makeCheckBox(page, name, caption, false, hint);
        m_boxes[name] = b;
        return b;
    };
    const auto spin = [this](QWidget* page, const char* editName, const QString& hint = {}) {
        // The range comes from the generatorSpinners entry with the same edit name; with no match
        // the spinner keeps the QSpinBox default range.
        auto* s = new QSpinBox(page);
        s->setObjectName(QLatin1String(editName));
        ui::setHint(s, hint);
        for (const GeneratorSpinner& def : generatorSpinners()) {
            if (std::string(def.edit) == editName) {
                s->setRange(def.min, def.max);
            }
        }
        // The width depends on the range, so it must come after setRange. Example: a maximum of
        // 9999 gives 4 digits, so the minimum width is the advance of "8888" plus 34.
        const int digits = static_cast<int>(QString::number(s->maximum()).size());
        s->setMinimumWidth(s->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('8'))) + 34);
        m_spinners[editName] = s;
        return s;
    };

    // Each page is a column of rows; a row is laid out on its own, so that a long caption in
    // one row does not widen the others.
    struct Rows {
        // Holds the page's single vertical column; each add() call appends one row to it.
        QVBoxLayout* layout;
        // stretchAfter places one stretch after that many widgets. Example: three widgets with
        // stretchAfter 1 give box, stretch, spinner, button, so the spinner and button sit at the
        // right edge. With 0 the stretch goes last and everything sits left. A larger number than
        // the widgets adds no stretch.
        void add(std::initializer_list<QWidget*> widgets, int stretchAfter = 0)
        {
            auto* row = new QHBoxLayout;
            row->setSpacing(4);
            // A text that wraps takes the row's free width, so that it wraps only where the
            // page is too narrow for it.
            const auto wraps = [](QWidget* w) {
                const auto* label = qobject_cast<QLabel*>(w);
                return label && label->wordWrap();
            };
            // If any widget in the row wraps, no stretch is added, so the wrapping label alone
            // takes the free width.
            const bool fillsRow = std::any_of(widgets.begin(), widgets.end(), wraps);
            int index = 0;
            for (QWidget* w : widgets) {
                // Only a wrapping label gets stretch factor 1; every other widget keeps its size
                // hint.
                row->addWidget(w, wraps(w) ? 1 : 0);
                if (++index == stretchAfter && !fillsRow)
                    row->addStretch(1);
            }
            if (stretchAfter == 0 && !fillsRow)
                row->addStretch(1);
            layout->addLayout(row);
        }
        // A single widget goes straight into the column, not into a row, so a heading or note
        // spans the page's full width.
        void add(QWidget* w) { layout->addWidget(w); }
    };
    // Call this once per page: it installs the page's layout, and a second layout could not be set
    // on the same widget.
    const auto rowsOf = [](QWidget* page) {
        auto* layout = new QVBoxLayout(page);
        layout->setSpacing(2);
        return Rows{layout};
    };

    // --- statisticalPage ---------------------------------------------------------------------
    {
        QWidget* p = statisticalPage;
        Rows rows = rowsOf(p);
        rows.add(heading(p, "Label101", QString::fromUtf8("Zahlen für die Tipps über Statistik bevorzugen")));
        rows.add(note(p, "Label102",
                      QString::fromUtf8("Unter \"Allgemein\" können Sie festlegen, dass nur diese Zahlen für "
                                        "die Tippberechnung verwendet werden")));
        rows.add(
            note(p, "Label103",
                 QString::fromUtf8("Für die Tippberechnung werden die jeweils ersten x% verwendet. (z.B. "
                                   "bis 30% vom Maximum)")));
        const QString percentHint =
            QString::fromUtf8("Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen");
        auto* frequencyButton = diagramButton(StatisticKind::NumberFrequency, p, "SpeedButton26",
                                              QStringLiteral("Verteilung der gezogenen Zahlen"));
        auto* overdueButton = diagramButton(StatisticKind::NumberOverdue, p, "SpeedButton22",
                                            QString::fromUtf8("Wie lange die Zahlen überfällig sind"));
        auto* pairsButton = diagramButton(StatisticKind::Pairs, p, "SpeedButton23",
                                          QStringLiteral("Paare aufeinanderfolgender Zahlen"));
        auto* triplesButton = diagramButton(StatisticKind::Triples, p, "SpeedButton24",
                                            QStringLiteral("Dreiergruppen aufeinanderfolgender Zahlen"));
        auto* quadruplesButton = diagramButton(StatisticKind::Quadruples, p, "SpeedButton25",
                                               QStringLiteral("Vierergruppen aufeinanderfolgender Zahlen"));
        rows.add({box(p, "CheckBox2", QStringLiteral("Zahlen die besonders oft gezogen wurden bevorzugen"),
                      QString::fromUtf8("Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen")),
                  spin(p, "Edit85", percentHint), frequencyButton},
                 1);
        rows.add({box(p, "CheckBox10", QString::fromUtf8("Zahlen die am längsten überfällig sind"),
                      QString::fromUtf8("die ersten X% der am längsten überfälligen Zahlen bevorzugen")),
                  spin(p, "Edit86", percentHint), overdueButton},
                 1);
        // The rare numbers come from the frequency diagram: no button of their own, but the
        // spinner stays in line with the ones above.
        auto* noButton = new QWidget(p);
        // noButton is an empty widget of the same size as a diagram button.
        noButton->setFixedSize(frequencyButton->sizeHint());
        rows.add(
            {box(p, "CheckBox14", QStringLiteral("Zahlen die besonders selten gezogen wurden bevorzugen"),
                 QStringLiteral("die ersten X% der am seltensten gezogenen Zahlen bevorzugen")),
             spin(p, "Edit87", percentHint), noButton},
            1);
        rows.add({box(p, "CheckBox1", QString::fromUtf8("Zahlen mit einer häufigen Paarebildung bevorzugen")),
                  box(p, "CheckBox11", QStringLiteral("seltensten")), pairsButton},
                 1);
        rows.add({box(p, "CheckBox6",
                      QString::fromUtf8("Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen")),
                  box(p, "CheckBox12", QStringLiteral("seltensten")), triplesButton},
                 1);
        rows.add({box(p, "CheckBox7",
                      QString::fromUtf8("Zahlen mit einer häufigen Viergruppenbildung bevorzugen")),
                  box(p, "CheckBox13", QStringLiteral("seltensten")), quadruplesButton},
                 1);
        rows.add({box(p, "CheckBox19", QStringLiteral("benachbarte Zahlen der letzten Ziehung bevorzugen"))});
        rows.add(heading(
            p, "Label104",
            QString::fromUtf8("Für höherer Quoten können verschiedene Zahlen  \"benachteiligt\" werden")));
        rows.add({box(p, "CheckBox29",
                      QStringLiteral("vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) "))});
        rows.add(
            {box(p, "CheckBox30",
                 QString::fromUtf8(
                     "Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten"))});
        // The trailing stretch keeps the rows packed at the top when the page is taller than its
        // content.
        rows.layout->addStretch(1);
    }

    // --- Schein Optimierung --------------------------------------------------------------
    {
        QWidget* p = slipPage;
        Rows rows = rowsOf(p);
        rows.add(
            heading(p, "Label105", QStringLiteral("Optimierung der einzelnen Tipps miteinander im Schein ")));
        rows.add({box(p, "CheckBox3", QString::fromUtf8("maximale Übereinstimmungen mit anderen Tipps")),
                  spin(p, "Edit39")},
                 1);
        rows.add({box(p, "CheckBox24", QString::fromUtf8("minimale Übereinstimmungen mit anderen Tipps")),
                  spin(p, "Edit88")},
                 1);
        rows.add({box(p, "CheckBox33", QStringLiteral("maximales Vorkommen einer Zahl in allen Tipps")),
                  spin(p, "Edit93")},
                 1);
        // CheckBox27 is registered but never added to a layout. params, showParams and
        // bindSettings still read and write it like any other box, so the true set here is
        // replaced if generatorSwitches lists it and showParams runs.
        QCheckBox* hidden =
            box(p, "CheckBox27",
                QString::fromUtf8("Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden"));
        hidden->setChecked(true);
        hidden->hide();
        rows.add(
            heading(p, "Label106",
                    QString::fromUtf8("Optimierung der einzelnen Tipps über die vergangenen Ziehungen")));
        const QString earlier = QString::fromUtf8("Übereinstimmung mit Zahlen aus vorhergehender Ziehung");
        rows.add({box(p, "CheckBox4",
                      QStringLiteral("maximal zugelassene Anzahl von Zahlen der letzten Ziehung "), earlier),
                  spin(p, "Edit40")},
                 1);
        rows.add(
            {box(p, "CheckBox5",
                 QStringLiteral("maximal zugelassene Anzahl von Zahlen der vorletzten Ziehung "), earlier),
             spin(p, "Edit41")},
            1);
        // The third limit governs the draw before the second-last; its caption says so.
        rows.add(
            {box(p, "CheckBox23",
                 QStringLiteral("maximal zugelassene Anzahl von Zahlen der drittletzten Ziehung "), earlier),
             spin(p, "Edit84")},
            1);
        const QString historyHint =
            QString::fromUtf8("Tipp vor noch keinen Xer aus der Datenbank entsprechen, beginnen mit dem "
                              "Datum  aus deer Diagrammübersicht");
        rows.add({box(p, "CheckBox9", QStringLiteral("Tipp enspricht noch keiner Ziehung der Datenbank nit "),
                      historyHint),
                  spin(p, "Edit42",
                       QStringLiteral(
                           "Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden")),
                  ui::makeLabel(p, "Label107", QStringLiteral("Richtigen"))},
                 1);
        const QString hitsHint =
            QString::fromUtf8("Setzen Sie den Wert auf 4 oder 5 falls Sie die Ziehungszahl sehr groß wählen");
        const QString drawsHint =
            QString::fromUtf8("Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen");
        // With no stretchAfter these two rows end in a stretch, so the sentence of boxes, spinners
        // and labels reads left to right.
        rows.add({box(p, "CheckBox28", QStringLiteral("Tipp ergibt keine"), historyHint),
                  spin(p, "Edit91", hitsHint),
                  ui::makeLabel(p, "Label108", QStringLiteral("Richtigen in den letzten")),
                  spin(p, "Edit92", drawsHint), ui::makeLabel(p, "Label109", QStringLiteral("Ziehungen"))});
        rows.add({box(p, "CheckBox34", QStringLiteral("Tipp ergibt keine "), historyHint),
                  spin(p, "Edit94", hitsHint),
                  ui::makeLabel(p, "Label110", QStringLiteral("Richtigen in den letzten")),
                  spin(p, "Edit95", drawsHint), ui::makeLabel(p, "Label111", QStringLiteral("Ziehungen"))});
        rows.add({box(p, "CheckBox35",
                      QStringLiteral("Zusatzzahl in die Berechnung der Richtigen mit einbeziehen "))});
        rows.layout->addStretch(1);
    }

    // --- mathematicalPage ----------------------------------------------------------------------
    {
        QWidget* p = mathematicalPage;
        Rows rows = rowsOf(p);
        rows.add(heading(p, "Label112",
                         QString::fromUtf8("Diese Bedingungen werden in jeder Tippreihe berücksichtigt")));
        rows.add(note(p, "Label113",
                      QString::fromUtf8("Durch das Begrenzen der Quersummer können Sie Tipps wie 1-2-3-4-5-6 "
                                        "oder 39-41-43-46-47-49")));
        rows.add(note(p, "Label114",
                      QString::fromUtf8("Mochten Sie auf höhere Quoten Tippen, wählen Sie Quersummer größer "
                                        "130. (Datumstipper)")));
        // Edit37 and Edit38 form the row-sum range that coupleRanges keeps in order.
        rows.add({ui::makeLabel(p, "Label42", QStringLiteral("Quersummen von")), spin(p, "Edit37"),
                  ui::makeLabel(p, "Label115", QStringLiteral("bis")), spin(p, "Edit38"),
                  ui::makeLabel(p, "Label116", QStringLiteral("im Tipp zulassen"))});
        auto* rowSumButton = diagramButton(StatisticKind::RowSum, p, "SpeedButton17",
                                           QStringLiteral("Verteilung der Quersummen"));
        // This label wraps, so in its row fillsRow is true and stretchAfter 2 adds no stretch; the
        // label fills the width after the button.
        m_rowSumLabel = ui::makeLabel(
            p, "Label88",
            QStringLiteral(
                "Die Quersummerverteilung der vergangenen Ziehungen sehen Sie im Diagramm unter QS  "));
        m_rowSumLabel->setWordWrap(true);
        rows.add({rowSumButton, m_rowSumLabel}, 2);
        auto* primesButton = diagramButton(StatisticKind::Primes, p, "SpeedButton29",
                                           QStringLiteral("Diagramm der Primzahlen pro Tipp"));
        auto* evenButton = diagramButton(StatisticKind::Even, p, "SpeedButton31",
                                         QStringLiteral("Diagramm der geraden Zahlen pro Tipp"));
        auto* oddButton = diagramButton(StatisticKind::Odd, p, "SpeedButton32",
                                        QStringLiteral("Diagramm der ungeraden Zahlen pro Tipp"));
        // stretchAfter 2 keeps the button and check box at the left and pushes the spinner to the
        // right edge, lining up all three rows' spinners.
        rows.add({primesButton,
                  box(p, "CheckBox22", QStringLiteral("mindest Anzahl von Primzahlen in jedem Tipp")),
                  spin(p, "Edit83")},
                 2);
        rows.add({evenButton,
                  box(p, "CheckBox25", QStringLiteral("mindest Anzahl von geraden Zahlen in jedem Tipp")),
                  spin(p, "Edit89")},
                 2);
        rows.add({oddButton,
                  box(p, "CheckBox26", QStringLiteral("mindest Anzahl ungeraden Zahlen in jedem Tipp")),
                  spin(p, "Edit90")},
                 2);
        auto* mathPairsButton = diagramButton(StatisticKind::Pairs, p, "SpeedButton21",
                                              QStringLiteral("Paare aufeinanderfolgender Zahlen"));
        auto* mathTriplesButton = diagramButton(StatisticKind::Triples, p, "SpeedButton27",
                                                QStringLiteral("Dreiergruppen aufeinanderfolgender Zahlen"));
        auto* mathQuadruplesButton =
            diagramButton(StatisticKind::Quadruples, p, "SpeedButton28",
                          QStringLiteral("Vierergruppen aufeinanderfolgender Zahlen"));
        m_pairsLabel = ui::makeLabel(p, "Label89", QStringLiteral("Paare (z.B. 7-8) im Diagramm ansehen"));
        m_triplesLabel =
            ui::makeLabel(p, "Label91", QStringLiteral("Dreier (z.B. 3-4-5) im Diagramm ansehen"));
        m_quadruplesLabel = ui::makeLabel(
            p, "Label90",
            QStringLiteral("Vierer ... (3-4-5  oder 28-29-30-31) entstehen relativ selten, können "
                           "hier ganz verhindert werden"));
        m_quadruplesLabel->setWordWrap(true);
        rows.add({box(p, "CheckBox8", QStringLiteral("eine Paarbildung pro Tipp erzwingen")), mathPairsButton,
                  m_pairsLabel});
        rows.add({box(p, "CheckBox18", QStringLiteral("keine Dreier , Vierer... Paare")), mathTriplesButton,
                  m_triplesLabel});
        rows.add({mathQuadruplesButton, m_quadruplesLabel}, 2);
        // The hand cursor marks the four labels as clickable; the event filter installed here
        // turns a left click on them into a statistic request.
        for (QLabel* label : {m_rowSumLabel, m_pairsLabel, m_quadruplesLabel, m_triplesLabel}) {
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(this);
        }
        rows.layout->addStretch(1);
    }

    // --- generalPage --------------------------------------------------------------------------
    {
        QWidget* p = generalPage;
        Rows rows = rowsOf(p);
        rows.add({ui::makeLabel(p, "Label117", QString::fromUtf8("Max. Berechnungsläufe")), spin(p, "Edit55"),
                  ui::makeLabel(p, "Label118", QStringLiteral("Tausend"))});
        rows.add(
            note(p, "Label119",
                 QString::fromUtf8("Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren "
                                   "Einstellungen nicht alle Reihen berechnet werden konnten. ")));
        rows.add({box(p, "CheckBox20",
                      QStringLiteral("Liste für Zahlenreihengenerierung anzeigen / bearbeiten"))});
        rows.add({box(p, "CheckBox15", QString::fromUtf8("für den Tipp nur bevorzugte Zahlen verwenden!"))});
        rows.layout->addStretch(1);
    }

    // The sub-page tab widget is the page's only child in its layout.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_subPages);

    // Ranges typed in reverse are refused where they are typed: the lower end of the row
    // sums and of the overlap is held by the upper end and the other way round, and the
    // minimum counts of even and odd numbers leave room for each other in six numbers.
    for (const char* name : {"Edit37", "Edit38", "Edit88", "Edit39", "Edit89", "Edit90"})
        connect(spinner(name), &QSpinBox::valueChanged, this, [this] {
            // During showParams the flag is false, so values are written against the table ranges.
            // Example: with sums 100..150 coupled, writing a new range 160..200 would clamp Edit37
            // to its maximum of 150.
            if (m_rangesCoupled)
                coupleRanges();
        });
    // A value-initialized GeneratorParams supplies the defaults; the scope guard in showParams
    // leaves the ranges coupled afterwards.
    showParams(GeneratorParams{});
}

// substr(8) skips the eight letters of "CheckBox". Example: "CheckBox20" binds to check box
// setting 20. Spinners are bound under their table's control, and table entries without a
// registered spinner are skipped.
void GeneratorPage::bindSettings(SettingsModel& settings)
{
    // A check box "CheckBoxN" keeps its value under the N-th check box's setting.
    for (const auto& [name, box] : m_boxes)
        settings.bind(box, setting::checkBox(std::stoi(name.substr(8))));
    for (const GeneratorSpinner& def : generatorSpinners())
        if (QSpinBox* s = spinner(def.edit))
            settings.bind(s, IntSetting{def.control});
}

// Each end of a range limits the other only at its inner side: with sums 100 and 150, Edit37 can
// rise to 150 and Edit38 fall to 100, while the outer limits stay as set before. Even and odd
// share six numbers. Example: with odd at 4, even may reach min(table max, 2).
void GeneratorPage::coupleRanges()
{
    QSpinBox *sumMin = spinner("Edit37"), *sumMax = spinner("Edit38");
    QSpinBox *overlapMin = spinner("Edit88"), *overlapMax = spinner("Edit39");
    QSpinBox *even = spinner("Edit89"), *odd = spinner("Edit90");
    const auto rangeOf = [](const char* edit) {
        for (const GeneratorSpinner& def : generatorSpinners())
            if (std::string(def.edit) == edit)
                return std::pair{def.min, def.max};
        // An edit name missing from the table yields 0 as its upper bound here.
        return std::pair{0, 0};
    };
    sumMin->setMaximum(sumMax->value());
    sumMax->setMinimum(sumMin->value());
    overlapMin->setMaximum(overlapMax->value());
    overlapMax->setMinimum(overlapMin->value());
    even->setMaximum(std::min(rangeOf("Edit89").second, 6 - odd->value()));
    odd->setMaximum(std::min(rangeOf("Edit90").second, 6 - even->value()));
}

// Uncoupling restores every registered spinner's table range, so any value within the table can be
// set in any order. Coupling derives the limits from the current values.
void GeneratorPage::setRangesCoupled(bool coupled)
{
    m_rangesCoupled = coupled;
    if (coupled) {
        coupleRanges();
        return;
    }
    for (const GeneratorSpinner& def : generatorSpinners())
        if (QSpinBox* s = spinner(def.edit))
            s->setRange(def.min, def.max);
}

void GeneratorPage::setLongOperation(LongOperation running)
{
    // Only the sub-pages are disabled, and only while an operation other than None runs.
    m_subPages->setEnabled(running == LongOperation::None);
}

GeneratorParams GeneratorPage::params(const GeneratorParams& base) const
{
    // Starting from base keeps every field without a registered control at base's value.
    GeneratorParams params = base;
    for (const GeneratorSwitch& def : generatorSwitches())
        if (QCheckBox* b = checkBox(def.control))
            params.*def.field = b->isChecked();
    for (const GeneratorSpinner& def : generatorSpinners())
        if (QSpinBox* s = spinner(def.edit))
            params.*def.field = s->value();
    return params;
}

void GeneratorPage::showParams(const GeneratorParams& params)
{
    setRangesCoupled(false);
    // The guard couples the ranges again when the function returns, also when a setter throws.
    const auto couple = qScopeGuard([this] { setRangesCoupled(true); });
    for (const GeneratorSwitch& def : generatorSwitches())
        if (QCheckBox* b = checkBox(def.control))
            b->setChecked(params.*def.field);
    for (const GeneratorSpinner& def : generatorSpinners())
        if (QSpinBox* s = spinner(def.edit))
            s->setValue(params.*def.field);
}

bool GeneratorPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release counts, so a press or a right click requests nothing.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const std::pair<QLabel*, StatisticKind> labelKinds[] = {
            {m_rowSumLabel, StatisticKind::RowSum},
            {m_pairsLabel, StatisticKind::Pairs},
            {m_triplesLabel, StatisticKind::Triples},
            {m_quadruplesLabel, StatisticKind::Quadruples}};
        // The watched object is compared with the four labels; any other object emits nothing.
        for (const auto& [label, kind] : labelKinds)
            if (watched == label)
                emit statisticRequested(kind, true);
    }
    // Every event, clicks included, goes on to the base filter, so the labels still receive them.
    return QWidget::eventFilter(watched, event);
}

} // namespace primitiva
