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
    QDateEdit* datePicker() const { return m_datePicker; }
    const std::array<QSpinBox*, 8>& edits() const
    {
        return m_edits;
    } // Edit1..Edit6 numbers, Edit7 complementario, Edit8 reintegro
    const std::array<QLineEdit*, 13>& extraEdits() const
    {
        return m_extraEdits;
    }                                                            // S77_1..S77_7, SS_1..SS_6 (hidden)
    QPushButton* cancelButton() const { return m_cancelButton; } // cancel
    QPushButton* okButton() const { return m_okButton; }         // OK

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
