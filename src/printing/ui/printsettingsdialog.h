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
    // The job's inputs: the reintegro digit (the seventh, "ss"), the rows to be played, the
    // handling fees for one and for both draw days, the draw file the slip-number search reads.
    int reintegroDigit() const { return m_reintegroDigit; }
    void setReintegroDigit(int digit) { m_reintegroDigit = digit; }
    // Takes the digit as the reintegro digit and shows it in the seventh digit (Edit9).
    void startWithReintegroDigit(int digit);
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
    // The offsets "Oben:" (Edit1) and "Links" (Edit2), brought into their range.
    void setOffsets(int top, int left);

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

    // The dialog's own stored values: the paper, the hand-in choice and the cross font. Values
    // missing from the map leave their controls as they are.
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
