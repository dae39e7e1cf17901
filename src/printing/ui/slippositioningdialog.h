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
    // The item index of RadioGroup1 (-1 when neither is chosen) / choose one.
    int slipLayout() const;
    void setSlipLayout(int layout);

    // The fields as they stand / fill them.
    SlipPositioning positioning() const;
    void setPositioning(const SlipPositioning& fields);

    // The window's stored values: the layout and the 23 fields. A map without these values
    // leaves the window as it is.
    void loadSettings(const SettingMap& settings);
    void saveSettings(SettingMap& settings) const;

private:
    // The edit with number n (1 to 23).
    QLineEdit* edit(int n) const { return m_edits.at(static_cast<std::size_t>(n - 1)); }
    QGroupBox* m_layoutGroup;
    std::array<QRadioButton*, 2> m_layoutButtons{};
    std::array<QLineEdit*, SlipPositioning::kFields> m_edits{};
    QPushButton* m_okButton;
};

} // namespace primitiva
