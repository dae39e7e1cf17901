#pragma once

#include "common/ui/longoperation.h"
#include "stats/statistic.h"

#include <QDate>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;

namespace primitiva {

class SettingsModel;

// The "Datenbank" page: the date of the draw to show and its draw text, and the tools that
// keep the history up to date and analyse it.
class DrawHistoryPage : public QWidget {
    Q_OBJECT
public:
    explicit DrawHistoryPage(QWidget* parent = nullptr);

    // The picked date (DateTimePicker1): the draw to show, the end date of the statistics
    // and the start of the analyses.
    QDate pickedDate() const;
    void setPickedDate(const QDate& date);
    // Picks a date only when the picker can hold it; false otherwise.
    bool pickDateIfInRange(const QDate& date);
    // The shown draw's text (Label29).
    QString shownDrawText() const;
    void setShownDrawText(const QString& text);
    // Disables the inputs while a long operation runs and shows the stop button of an update
    // or an analysis.
    void setLongOperation(LongOperation running);
    // Binds the analysis switch to its stored value.
    void bindSettings(SettingsModel& settings);

signals:
    void pickedDateChanged(const QDate& date);
    void showDrawRequested();          // SpeedButton5
    void updateRequested();            // BitBtn1
    void stopUpdateRequested();        // SpeedButton8
    void rebuildRequested();           // BitBtn2
    void enterDrawRequested();         // BitBtn8
    void deleteDrawRequested();        // BitBtn6
    void importRequested();            // BitBtn20
    void prizesRequested();            // BitBtn21 "Gewinnquoten holen"
    void parameterAnalysisRequested(); // BitBtn9
    void repeatAnalysisRequested();    // BitBtn19
    void stopAnalysisRequested();      // SpeedButton40
    // The diagram buttons (Button5, Button8, Button2..4, Button9..11).
    void statisticRequested(StatisticKind kind, bool bringToFront);

private:
    QDateEdit* m_datePicker;                // DateTimePicker1
    QToolButton* m_showDrawButton;          // SpeedButton5
    QLabel* m_drawText;                     // Label29
    QPushButton* m_updateButton;            // BitBtn1 "&Datenbank aktualisieren"
    QToolButton* m_stopUpdateButton;        // SpeedButton8, visible only while an update runs
    QPushButton* m_rebuildButton;           // BitBtn2 "Datenbank neu anlegen"
    QPushButton* m_enterButton;             // BitBtn8 "Eingeben"
    QPushButton* m_deleteButton;            // BitBtn6 "Löschen"
    QPushButton* m_importButton;            // BitBtn20 "Importieren"
    QPushButton* m_prizesButton;            // BitBtn21 "Gewinnquoten holen"
    QPushButton* m_parameterAnalysisButton; // BitBtn9
    QCheckBox* m_recomputeAfterWinBox;      // CheckBox31
    QPushButton* m_repeatAnalysisButton;    // BitBtn19
    QToolButton* m_stopAnalysisButton;      // SpeedButton40, visible only while an analysis runs
};

} // namespace primitiva
