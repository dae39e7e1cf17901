#pragma once

#include "draws/manualentry.h"

#include <QDialog>

#include <array>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace primitiva {

// The manual-entry dialog: the date, six numbers, complementario and reintegro of one draw
// (and the hidden extra-game digits the record carries along).
class DrawEntryDialog : public QDialog {
    Q_OBJECT
public:
    explicit DrawEntryDialog(QWidget* parent = nullptr);
    // The entered draw (DateTimePicker1, Edit1..Edit6 numbers, Edit7 complementario, Edit8
    // reintegro; S77_1..S77_7 and SS_1..SS_6 hidden).
    void setValues(const ManualEntryValues& values);
    ManualEntryValues values() const;

private:
    QDateEdit* m_datePicker;
    std::array<QSpinBox*, 8> m_edits{};
    std::array<QLineEdit*, 13> m_extraEdits{};
    QPushButton* m_cancelButton;
    QPushButton* m_okButton;
};

} // namespace primitiva
