#pragma once

#include "generator/randomchoice.h"
#include "generator/weightlist.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace primitiva {

namespace platform {
class Clock;
class UserDialogs;
} // namespace platform

// The number-selection dialog: 49 boxes with weights, for editing one tip row (with the
// running random choice) and as the generator's list window (pool counts as weights).
class NumberPickerDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog's results besides "closed otherwise" (0).
    enum Result { Ok = 1, Abort = 3, Retry = 4 };

    NumberPickerDialog(platform::UserDialogs& dialogs, platform::Clock& clock, QWidget* parent = nullptr);
    const std::array<QCheckBox*, 49>& boxes() const { return m_boxes; } // CheckBox1 .. CheckBox49
    QPushButton* okButton() const { return m_okButton; }                // OK
    QPushButton* abortButton() const { return m_abortButton; }          // Abort
    QPushButton* computeButton() const { return m_computeButton; }      // "&Rechnen"
    QPushButton* randomButton() const { return m_randomButton; }        // "&Zufall"
    QToolButton* saveListButton() const { return m_saveListButton; }    // save the list
    QToolButton* loadListButton() const { return m_loadListButton; }    // load the list
    QLabel* statusLabel() const { return m_statusLabel; }
    QTimer* randomTimer() const { return m_randomTimer; }
    // How many numbers a row takes (6).
    void setMaxNumbers(int count) { m_maxNumbers = count; }

    // Boxes and weights as they stand / set them (the weight rule does not run).
    WeightList weights() const;
    void setWeights(const WeightList& list);
    // Every box's background: the tooltip background, or yellow for a picked number.
    void setBoxColour(int number, const QColor& colour);
    void resetBoxColours();

    void applyWeightRule(int number); // the weight rule for box `number`
    // Sets a box as the program does: a change of the checked state runs the weight rule,
    // as a plain (left-button) click does.
    void setBoxChecked(int number, bool checked);
    void saveList();
    void loadList();
    void toggleRandomChoice();
    void showRandomChoiceStep();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    // The random button's caption while the choice runs, and back to the one it had before.
    static QString runningRandomCaption(int position);
    void restoreRandomCaption();
    int m_maxNumbers = 6;
    bool m_minusWeights = false;
    RandomChoice m_choice;
    std::array<QCheckBox*, 49> m_boxes{};
    QPushButton* m_okButton;
    QPushButton* m_abortButton;
    QPushButton* m_computeButton;
    QPushButton* m_randomButton;
    QString m_idleRandomCaption; // the random button's caption while no choice runs
    QToolButton* m_saveListButton;
    QToolButton* m_loadListButton;
    QLabel* m_statusLabel;
    QTimer* m_randomTimer;
    void showStatus(int number);

    platform::UserDialogs& m_dialogs;
    platform::Clock& m_clock;
    std::array<QString, 49> m_weights; // kept beside the boxes
};

} // namespace primitiva
