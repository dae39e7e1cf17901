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

    QDateEdit* DateTimePicker1;
    std::array<QSpinBox*, 8> edits{};   // Edit1..Edit6 numbers, Edit7 complementario, Edit8 reintegro
    std::array<QLineEdit*, 13> extra{}; // S77_1..S77_7, SS_1..SS_6 (hidden)
    QPushButton* BitBtn1;               // cancel
    QPushButton* BitBtn2;               // OK

    void setValues(const ManualEntryValues& values);
    ManualEntryValues values() const;
};

} // namespace primitiva
