/*
 * Builds the main window and then each dialog in a fixed order, registering every window with the
 * localizer right after it is created, and finally hands the main window one list of all its
 * dialogs. Most dialogs take the main window as parent, while the slip preview is held by its own
 * owning pointer. The destructor takes the preview out of the main window's list before the
 * members are destroyed.
 */
#include "app/programwindows.h"

#include "draws/ui/drawentrydialog.h"
#include "evaluation/ui/balancewindow.h"
#include "common/randomsource.h"
#include "generator/ui/numberpickerdialog.h"
#include "generator/ui/wheeldialog.h"
#include "i18n/ui/localizer.h"
#include "printing/ui/printsettingsdialog.h"
#include "printing/ui/slippositioningdialog.h"

namespace primitiva {

ProgramWindows::ProgramWindows(AppServices services, QStringList arguments)
    : m_mainWindow(std::make_unique<MainWindow>(services, std::move(arguments)))
{
    // The fixed creation order, which is also the order of the label list.
    Localizer& localizer = services.localizer;
    localizer.addWindow(m_mainWindow.get());
    m_printSettings = new PrintSettingsDialog(services.dialogs, programRandom(), m_mainWindow.get());
    localizer.addWindow(m_printSettings);
    m_drawEntry = new DrawEntryDialog(m_mainWindow.get());
    localizer.addWindow(m_drawEntry);
    m_slipPreview = std::make_unique<SlipPreviewWindow>(services.dialogs);
    localizer.addWindow(m_slipPreview.get());
    m_numberPicker = new NumberPickerDialog(services.dialogs, services.clock, m_mainWindow.get());
    localizer.addWindow(m_numberPicker);
    m_slipPositioning = new SlipPositioningDialog(m_mainWindow.get());
    localizer.addWindow(m_slipPositioning);
    // Needs m_slipPositioning to exist already, so it cannot move above the line that creates it.
    m_printSettings->setPositioningWindow(m_slipPositioning);
    m_balance = new BalanceWindow(m_mainWindow.get());
    localizer.addWindow(m_balance);
    m_wheel = new WheelDialog(m_mainWindow.get());
    localizer.addWindow(m_wheel);

    // The slots of this list are positional; the destructor repeats it with only the preview's
    // slot changed.
    m_mainWindow->setDialogs({m_numberPicker, m_drawEntry, m_printSettings, m_slipPositioning,
                              m_slipPreview.get(), m_balance, m_wheel});
}

// Members are destroyed in reverse order of declaration, so m_slipPreview goes before
// m_mainWindow; nulling its slot first keeps the main window from holding a pointer to a destroyed
// window.
ProgramWindows::~ProgramWindows()
{
    // The preview window goes before the main window.
    m_mainWindow->setDialogs(
        {m_numberPicker, m_drawEntry, m_printSettings, m_slipPositioning, nullptr, m_balance, m_wheel});
}

} // namespace primitiva
