#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QToolButton;

namespace primitiva {

// The strip above the tip sheet: the shown draw with its row sum, previous/next, the two
// weekday switches, the slip number and the update button.
class DrawStrip : public QFrame {
    Q_OBJECT
public:
    explicit DrawStrip(QWidget* parent = nullptr);

    QLabel* Label35;          // draw text
    QLabel* Label13;          // "QS: " and the row sum
    QToolButton* SpeedButton6; // previous draw
    QToolButton* SpeedButton7; // next draw
    QCheckBox* CheckBox16;    // "Samstag Ziehungen"
    QCheckBox* CheckBox17;    // "Donnerstag Ziehungen"
    QLabel* Losnummer;        // the slip number; click to enter it
    QToolButton* SpeedButton10; // draw update

signals:
    void losnummerClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace primitiva
