/*
 * Builds the Datenbank page's widgets and stacks them as four untitled frames: the date and shown
 * draw, the history-keeping buttons, the diagram buttons and the analyses. An empty layout for
 * more tool groups and a final stretch follow. Every widget is parented to the page or one of its
 * frames, so Qt deletes them with the page. No click is connected here: the page only exposes its
 * widgets as public pointers, and whoever holds it wires their clicks and fills the draw text.
 */
#include "draws/ui/datenbankpage.h"

#include "common/ui/controls.h"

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

// Sets every public widget pointer before returning; the two stop buttons start hidden, so the
// page opens showing only the tools that can be started.
DatenbankPage::DatenbankPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet4"));

    // Untitled frames: with four groups the page only fits its designed height so.
    const auto frame = [this](const char* name) {
        // Each frame is a child of the page and draws only a styled border with no title; the
        // given name becomes its object name.
        auto* f = new QFrame(this);
        f->setObjectName(QLatin1String(name));
        f->setFrameShape(QFrame::StyledPanel);
        return f;
    };
    QFrame* shown = frame("Panel5");
    auto* dateLabel = ui::makeLabel(shown, "Label11", QStringLiteral("Datum:"));
    DateTimePicker1 =
        ui::makeDatePicker(shown, "DateTimePicker1",
                           QString::fromUtf8("Dieses Datum gilt als ENddatum für die Berechnung, Ziehungen "
                                             "danach werden nicht berücksichtigt"));
    dateLabel->setBuddy(DateTimePicker1);
    SpeedButton5 = ui::makeSpeedButton(
        shown, "SpeedButton5", QStringLiteral("Ziehung anzeigen"),
        QStringLiteral("Ziehung zum gewählten Datum anzeigen und die Tipps damit auswerten"));
    // The icon comes from the current style's standard set, so it follows the platform look
    // without image files.
    SpeedButton5->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Label29 starts empty and is filled from outside with the shown draw's text; it is made bold
    // and mouse-selectable so the numbers can be copied.
    Label29 = ui::makeLabel(shown, "Label29", QString());
    ui::markAsData(Label29);
    QFont drawFont = Label29->font();
    drawFont.setBold(true);
    Label29->setFont(drawFont);
    Label29->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Row 0 holds the label, picker and show button, and the stretch on the empty column 3 keeps
    // them packed at the left. The draw text in row 1 spans all four columns, so a long text is
    // not held to one cell's width.
    auto* grid = new QGridLayout(shown);
    grid->setVerticalSpacing(2);
    grid->addWidget(dateLabel, 0, 0);
    grid->addWidget(DateTimePicker1, 0, 1);
    grid->addWidget(SpeedButton5, 0, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(Label29, 1, 0, 1, 4);

    QFrame* keeping = frame("Panel6");
    BitBtn1 = ui::makeButton(keeping, "BitBtn1", QStringLiteral("&Datenbank aktualisieren"),
                             QStringLiteral("Neue Ziehungen vom Ziehungsdaten-Server holen"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    SpeedButton8 = ui::makeSpeedButton(keeping, "SpeedButton8", QStringLiteral("Stopp"),
                                       QStringLiteral("Stoppt das Einlesen"));
    SpeedButton8->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    // Hidden until an update runs; it keeps grid cell (0, 2), so showing it later leaves the other
    // buttons in their rows and columns.
    SpeedButton8->hide();
    BitBtn2 = ui::makeButton(keeping, "BitBtn2", QStringLiteral("Datenbank neu anlegen"),
                             QString::fromUtf8("Alle Ziehungen ab dem gewählten Datum neu vom Server holen"));
    BitBtn8 = ui::makeButton(keeping, "BitBtn8", QStringLiteral("Eingeben"),
                             QStringLiteral("manuelle eingaben der Ziehungsdaten."));
    BitBtn6 = ui::makeButton(keeping, "BitBtn6", QString::fromUtf8("Löschen"),
                             QString::fromUtf8("Löschen der aktuell angezeigten Ziehung"));
    BitBtn20 = ui::makeButton(keeping, "BitBtn20", QStringLiteral("Importieren"),
                              QStringLiteral("Ziehungen aus einer Ergebnisdatei (CSV) übernehmen"));
    auto* keepingGrid = new QGridLayout(keeping);
    keepingGrid->setVerticalSpacing(2);
    keepingGrid->addWidget(BitBtn1, 0, 0);
    keepingGrid->addWidget(BitBtn2, 0, 1);
    keepingGrid->addWidget(SpeedButton8, 0, 2);
    keepingGrid->addWidget(BitBtn20, 1, 0);
    keepingGrid->addWidget(BitBtn8, 1, 1);
    keepingGrid->addWidget(BitBtn6, 1, 2);

    QFrame* diagrams = frame("Panel7");
    Button5 =
        ui::makeButton(diagrams, "Button5", QStringLiteral("Ausstehende"),
                       QString::fromUtf8("Wie lange die einzelnen Zahlen schon nicht mehr gezogen wurden"));
    Button8 =
        ui::makeButton(diagrams, "Button8", QStringLiteral("Superzahl ausstehende"),
                       QString::fromUtf8("Wie lange die Reintegro-Ziffern schon nicht mehr gezogen wurden"));
    Button2 = ui::makeButton(diagrams, "Button2", QStringLiteral("Paare suchen"),
                             QString::fromUtf8("Erzeugen der Grafik für die Paarbildung der Zahlen"));
    Button3 =
        ui::makeButton(diagrams, "Button3", QStringLiteral("Dreier suchen"),
                       QString::fromUtf8("Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen"));
    Button4 =
        ui::makeButton(diagrams, "Button4", QStringLiteral("Vierer suchen"),
                       QString::fromUtf8("Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen"));
    Button9 = ui::makeButton(diagrams, "Button9", QStringLiteral("Primzahlen pro Tipp"),
                             QStringLiteral("Diagramm der Primzahlen pro Ziehung"));
    Button10 = ui::makeButton(diagrams, "Button10", QStringLiteral("Ungerade pro Tipp"),
                              QStringLiteral("Diagramm der ungeraden Zahlen pro Ziehung"));
    Button11 = ui::makeButton(diagrams, "Button11", QStringLiteral("Gerade pro Tipp"),
                              QStringLiteral("Diagramm der geraden Zahlen pro Ziehung"));
    auto* diagramGrid = new QGridLayout(diagrams);
    diagramGrid->setVerticalSpacing(2);
    // Placement follows this array, not the order of creation. Index i goes to row i / 3, column i
    // % 3, so Button9 (index 2) lands at row 0, column 2, and Button11 (index 7) at row 2, column
    // 1, leaving the last cell empty. The loop bound 8 must match the array's length.
    QPushButton* const order[] = {Button5, Button8, Button9, Button2, Button3, Button4, Button10, Button11};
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
    BitBtn9 = ui::makeButton(
        analyses, "BitBtn9",
        QString::fromUtf8("Historische Analyse der Parameter beginnenden mit oben gewähltem Datum"),
        analysisHint);
    CheckBox31 = ui::makeCheckBox(analyses, "CheckBox31",
                                  QStringLiteral("Neuberechnung  nur wenn ein 3er erzielt wurde"), false);
    // Ties the box to a stored setting under the key exactly as spelled here; a different key
    // string would bind a different entry.
    ui::bindSetting(CheckBox31, "Chekcbox31");
    auto* paramsNote = ui::makeLabel(
        analyses, "Label94",
        QStringLiteral("Anhand der eingestellten Parameter werden Tipps berechnet und ausgewertet"));
    BitBtn19 = ui::makeButton(analyses, "BitBtn19",
                              QString::fromUtf8("Historische Analyse beginnend mit dem oben gewähltem Datum"),
                              analysisHint);
    auto* repeatNote =
        ui::makeLabel(analyses, "Label95", QStringLiteral("War eine Ziehung schon einmal ein 5er oder 6er?"));
    SpeedButton40 = ui::makeSpeedButton(analyses, "SpeedButton40", QStringLiteral("Stopp"),
                                        QStringLiteral("Stoppt die laufende Analyse"));
    SpeedButton40->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    SpeedButton40->hide();
    // Row 0 holds the bold title with the stop button pinned right. Below it, everything spans
    // both columns: the parameter analysis and its note, the checkbox, then the repeat analysis
    // and its question.
    auto* analysisGrid = new QGridLayout(analyses);
    analysisGrid->setVerticalSpacing(2);
    analysisGrid->addWidget(Label93, 0, 0);
    analysisGrid->addWidget(SpeedButton40, 0, 1, Qt::AlignRight);
    analysisGrid->addWidget(BitBtn9, 1, 0, 1, 2);
    analysisGrid->addWidget(paramsNote, 2, 0, 1, 2);
    analysisGrid->addWidget(CheckBox31, 3, 0, 1, 2);
    analysisGrid->addWidget(BitBtn19, 4, 0, 1, 2);
    analysisGrid->addWidget(repeatNote, 5, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(shown);
    layout->addWidget(keeping);
    layout->addWidget(diagrams);
    layout->addWidget(analyses);
    // toolsLayout is made without a parent, and addLayout hands it to the page layout, which then
    // owns it. Groups added to it later sit below the analyses and above the stretch that pushes
    // everything to the top.
    toolsLayout = new QVBoxLayout;
    layout->addLayout(toolsLayout);
    layout->addStretch(1);
}

} // namespace primitiva
