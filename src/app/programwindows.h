#pragma once

#include "app/tform1.h"

#include <memory>

namespace primitiva {

// The program's windows, created once in their fixed order (the main window first) and
// registered in that order for language switches.
class ProgramWindows {
public:
    ProgramWindows(AppServices services, QStringList arguments);
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TForm1& form1() { return *m_form1; }
    TForm6& form6() { return *m_form6; }
    TForm3& form3() { return *m_form3; }

private:
    std::unique_ptr<TForm1> m_form1;
    // Dialogs, owned by the main window over which they are centred.
    TForm3* m_form3;
    TForm6* m_form6;
};

} // namespace primitiva
