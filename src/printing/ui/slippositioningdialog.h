#pragma once

#include "common/settingdefs.h"
#include "printing/slippositioning.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace primitiva {

// The positioning window ("Positionierung des Scheindruckes"): the freely defined slip
// geometry the preset "Selbst definierte Positionierung" prints with. The window has no code
// of its own; the print settings dialog opens it and the print job reads and writes its fields.
class SlipPositioningDialog : public QDialog {
    Q_OBJECT
public:
    explicit SlipPositioningDialog(QWidget* parent = nullptr);
    QGroupBox* layoutGroup() const { return m_layoutGroup; } // "Grundstuktur 6x2 oder 1x12"
    const std::array<QRadioButton*, 2>& layoutButtons() const
    {
        return m_layoutButtons;
    } // 7x7 blocks (0), lines of 49 (1)
    const std::array<QLineEdit*, SlipPositioning::kFields>& edits() const
    {
        return m_edits;
    }                                                    // Edit1 .. Edit23
    QPushButton* okButton() const { return m_okButton; } // OK

    // The edit with number n (1 to 23).
    QLineEdit* edit(int n) const { return m_edits.at(static_cast<std::size_t>(n - 1)); }

    // The item index of RadioGroup1 (-1 when neither is chosen) / choose one.
    int slipLayout() const;
    void setSlipLayout(int layout);

    // The fields as they stand / fill them.
    SlipPositioning positioning() const;
    void setPositioning(const SlipPositioning& fields);

    // "RadioF8" and "Edit1F8" to "Edit23F8". A map without these values leaves the window as
    // it is.
    void loadSettings(const SettingMap& settings);
    void saveSettings(SettingMap& settings) const;

private:
    QGroupBox* m_layoutGroup;
    std::array<QRadioButton*, 2> m_layoutButtons{};
    std::array<QLineEdit*, SlipPositioning::kFields> m_edits{};
    QPushButton* m_okButton;
};

} // namespace primitiva
