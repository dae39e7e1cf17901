#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QToolButton;

namespace primitiva {

class SettingsModel;

// The strip above the tip sheet: the shown draw with its row sum, previous/next, the two
// weekday switches, the slip number and the update button.
class DrawStrip : public QFrame {
    Q_OBJECT
public:
    explicit DrawStrip(QWidget* parent = nullptr);

    // The shown draw's text (Label35) and its row sum ("QS: ...", Label13).
    QString drawText() const;
    void setDrawText(const QString& text);
    QString rowSumText() const;
    void setRowSumText(const QString& text);
    // The slip-number caption (Losnummer).
    QString slipNumberCaption() const;
    void setSlipNumberCaption(const QString& caption);
    // The weekday switches: CheckBox16 (Saturday draws), CheckBox17 (Thursday draws).
    bool saturdayDraws() const;
    bool thursdayDraws() const;
    void setWeekdaySwitches(bool saturday, bool thursday);
    // Binds the weekday switches to their stored values.
    void bindSettings(SettingsModel& settings);

signals:
    void previousRequested();   // SpeedButton6
    void nextRequested();       // SpeedButton7
    void updateRequested();     // SpeedButton10
    void slipNumberRequested(); // a click on the slip-number caption

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_drawText;      // Label35
    QLabel* m_rowSum;        // Label13
    QToolButton* m_previous; // SpeedButton6
    QToolButton* m_next;     // SpeedButton7
    QCheckBox* m_saturday;   // CheckBox16
    QCheckBox* m_thursday;   // CheckBox17
    QLabel* m_slipNumber;    // Losnummer
    QToolButton* m_update;   // SpeedButton10
};

} // namespace primitiva
