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
    QGroupBox* presetGroup() const { return m_presetGroup; } // "Auswahl der Landeslotterie "
    const std::array<QRadioButton*, kSlipPresetCount>& presetButtons() const { return m_presetButtons; }
    QSpinBox* topOffset() const { return m_topOffset; }      // "Oben:" (UpDown1)
    QSpinBox* leftOffset() const { return m_leftOffset; }    // "Links" (UpDown2)
    QComboBox* paperBox() const { return m_paperBox; }       // paper
    QToolButton* fontButton() const { return m_fontButton; } // "Schriftart"; shows the cross font
    QPushButton* adjustButton() const { return m_adjustButton; }
    QCheckBox* saturdayBox() const { return m_saturdayBox; }             // "Samstag"
    QCheckBox* wednesdayBox() const { return m_wednesdayBox; }           // "Mittwoch"
    QCheckBox* spiel77Box() const { return m_spiel77Box; }               // "Spiel 77" (three states)
    QCheckBox* super6Box() const { return m_super6Box; }                 // "Super 6" (three states)
    QCheckBox* testPictureBox() const { return m_testPictureBox; }       // "Schein zum Test mit anzeigen"
    QCheckBox* gluecksspiraleBox() const { return m_gluecksspiraleBox; } // "Glücksspirale" (three states)
    const std::array<QSpinBox*, 7>& digits() const { return m_digits; } // Edit3 .. Edit9 (UpDown3 .. UpDown9)
    QToolButton* newSlipNumberButton() const { return m_newSlipNumberButton; }       // new slip number
    QToolButton* searchSlipNumberButton() const { return m_searchSlipNumberButton; } // slip-number search
    QLabel* costCaption() const { return m_costCaption; }                            // "Kosten:"
    QLabel* costLine() const { return m_costLine; }                                  // the cost line
    QGroupBox* portalGroup() const
    {
        return m_portalGroup;
    } // "Tippschein abgeben bei..." (hidden; kept only)
    QRadioButton* portalButton() const { return m_portalButton; }
    QPushButton* abortButton() const { return m_abortButton; } // abort
    QPushButton* printButton() const { return m_printButton; } // "Drucken"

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

    // Replaces the font dialog (tests answer it without a modal dialog).
    void setFontDialog(FontDialog dialog) { m_fontDialog = std::move(dialog); }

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
    FontDialog m_fontDialog;
    QGroupBox* m_presetGroup;
    std::array<QRadioButton*, kSlipPresetCount> m_presetButtons{};
    QSpinBox* m_topOffset;
    QSpinBox* m_leftOffset;
    QComboBox* m_paperBox;
    QToolButton* m_fontButton;
    QPushButton* m_adjustButton;
    QCheckBox* m_saturdayBox;
    QCheckBox* m_wednesdayBox;
    QCheckBox* m_spiel77Box;
    QCheckBox* m_super6Box;
    QCheckBox* m_testPictureBox;
    QCheckBox* m_gluecksspiraleBox;
    std::array<QSpinBox*, 7> m_digits{};
    QToolButton* m_newSlipNumberButton;
    QToolButton* m_searchSlipNumberButton;
    QLabel* m_costCaption;
    QLabel* m_costLine;
    QGroupBox* m_portalGroup;
    QRadioButton* m_portalButton;
    QPushButton* m_abortButton;
    QPushButton* m_printButton;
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
