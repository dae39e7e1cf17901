#pragma once

#include "common/settingdefs.h"
#include "printing/costline.h"
#include "printing/render/slipreportpainter.h"
#include "printing/sliplayout.h"
#include "printing/slipnumber.h"

#include <QDialog>
#include <QList>

#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace primitiva {

namespace platform {
class UserDialogs;
}
class RandomSource;
class SlipPositioningDialog;

// The print settings dialog ("Druckeeinstellungen für den Lottoschein"): slip preset, offsets,
// paper, cross font, option boxes, draw days, slip number and cost line. The print job
// prepares it, opens it and acts on how it ends.
class PrintSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // How the dialog ends: "Drucken", the window's close box, the abort button (and Escape).
    enum Result { Cancel = QDialog::Rejected, Print = 1, Abort = 3 };

    // The font dialog (`FontDialog1`): opened on the current cross font, gives the chosen one
    // or nothing when the user cancels. Replaceable so that tests need no modal dialog.
    using FontDialog = std::function<std::optional<CrossFont>(const CrossFont& current, QWidget* parent)>;

    PrintSettingsDialog(platform::UserDialogs& dialogs, RandomSource& random, QWidget* parent = nullptr);

    QGroupBox* RadioGroup1; // "Auswahl der Landeslotterie "
    std::array<QRadioButton*, kSlipPresetCount> presetButtons{};
    QSpinBox* Edit1;           // "Oben:" (UpDown1)
    QSpinBox* Edit2;           // "Links" (UpDown2)
    QComboBox* ComboBox1;      // paper
    QToolButton* SpeedButton1; // "Schriftart"; shows the cross font
    QPushButton* anpassen;
    QCheckBox* CheckBox1;              // "Samstag"
    QCheckBox* CheckBox2;              // "Mittwoch"
    QCheckBox* CheckBox3;              // "Spiel 77" (three states)
    QCheckBox* CheckBox4;              // "Super 6" (three states)
    QCheckBox* CheckBox5;              // "Schein zum Test mit anzeigen"
    QCheckBox* CheckBox6;              // "Glücksspirale" (three states)
    std::array<QSpinBox*, 7> digits{}; // Edit3 .. Edit9 (UpDown3 .. UpDown9)
    QToolButton* SpeedButton2;         // new slip number
    QToolButton* SpeedButton3;         // slip-number search
    QLabel* Label3;                    // "Kosten:"
    QLabel* Label4;                    // the cost line
    QGroupBox* RadioGroup2;            // "Tippschein abgeben bei..." (hidden; kept only)
    QRadioButton* lottoland;
    QPushButton* BitBtn1; // abort
    QPushButton* BitBtn2; // "Drucken"

    // The job's inputs: the reintegro digit (the seventh, "ss"), the rows to be played, the
    // handling fees for one and for both draw days, the draw file the slip-number search reads.
    int reintegroDigit() const { return m_reintegroDigit; }
    void setReintegroDigit(int digit) { m_reintegroDigit = digit; }
    int rowCount() const { return m_rowCount; }
    void setRowCount(int rows) { m_rowCount = rows; }
    void setFees(double oneDay, double bothDays);
    void setDrawFile(const QString& path) { m_drawFile = path; }
    // The slip number "Drucken" composed from the seven digits.
    const QString& slipNumber() const { return m_slipNumber; }

    FontDialog fontDialog;

    // The positioning window the preset rule and "anpassen" work on.
    void setPositioningWindow(SlipPositioningDialog* slipPositioning) { m_slipPositioning = slipPositioning; }

    // The chosen preset, -1 when none is chosen yet / choose one without running the rule.
    int preset() const;
    void setPreset(int preset);

    DrawDays days() const;
    void setDays(const DrawDays& days);
    ExtraGames games() const;
    void setGames(const ExtraGames& games);
    SlipDigits slipDigits() const;
    void setSlipDigits(const SlipDigits& digits);
    CrossFont crossFont() const { return m_font; }
    void setCrossFont(const CrossFont& font);
    // Shows or hides the slip-number digits and their two buttons.
    void setSlipNumberVisible(bool visible);

    // The dialog's state as the print job lays it out; the positioning window's fields
    // included (its defaults without one).
    SlipRequest request() const;

    // The dialog's own stored values: "DruckPapier", "TippAbgabe" and the cross font
    // ("DruckFontName", "DruckFontSize", "DruckSchrift", "DruckFontColor"). Values missing from
    // the map leave their controls as they are.
    void loadSettings(const SettingMap& settings);
    void saveSettings(SettingMap& settings) const;

    // Handlers.
    void updateCostLine(); // the cost line
    void applyPreset();    // the preset rule
    void openPositioning();
    void chooseFont();
    void drawNewSlipNumber();
    void lookUpSlipNumber();
    void reintegroDigitChanged();
    void acceptPrint();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::UserDialogs& m_dialogs;
    RandomSource& m_random;
    SlipPositioningDialog* m_slipPositioning = nullptr;
    QButtonGroup* m_presets;
    QList<QWidget*> m_slipNumberWidgets; // caption and buttons of the digits
    CrossFont m_font;
    QString m_slipNumber;
    int m_reintegroDigit = 0;
    int m_rowCount = 0;
    double m_oneDayFee = kDefaultOneDayFee;
    double m_bothDaysFee = kDefaultBothDaysFee;
    QString m_drawFile;
};

// The program's font dialog: font, style and size, and the colour the dialog of the
// platform's fonts does not offer.
std::optional<CrossFont> chooseCrossFont(const CrossFont& current, QWidget* parent);

} // namespace primitiva
