#pragma once

#include "app/mainwindow.h"
#include "printing/ui/slippreviewwindow.h"

#include <memory>

namespace primitiva {

// The program's windows, created once in their fixed order (the main window first) and
// registered in that order for language switches.
class ProgramWindows {
public:
    ProgramWindows(AppServices services, QStringList arguments);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // The main window; the dialogs are its children (the print preview stands alone).
    MainWindow& mainWindow() { return *m_mainWindow; }

private:
    std::unique_ptr<MainWindow> m_mainWindow;
    // Dialogs, owned by the main window over which they are centred.
    PrintSettingsDialog* m_printSettings;
    DrawEntryDialog* m_drawEntry;
    NumberPickerDialog* m_numberPicker;
    SlipPositioningDialog* m_slipPositioning;
    // The report page is never shown itself (its preview is).
    std::unique_ptr<SlipPreviewWindow> m_slipPreview;
    // Created after the others, so that its labels follow theirs in the label list.
    BalanceWindow* m_balance;
    WheelDialog* m_wheel;
};

} // namespace primitiva
