#pragma once

#include "app/tform1.h"
#include "printing/ui/tform4.h"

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

    TForm1& form1() { return *m_form1; }
    TForm6& form6() { return *m_form6; }
    TForm3& form3() { return *m_form3; }
    TForm5& form5() { return *m_form5; }
    TForm8& form8() { return *m_form8; }
    TForm4& form4() { return *m_form4; }

private:
    std::unique_ptr<TForm1> m_form1;
    // Dialogs, owned by the main window over which they are centred.
    TForm5* m_form5;
    TForm3* m_form3;
    TForm6* m_form6;
    TForm8* m_form8;
    // The report page is never shown itself (its preview is).
    std::unique_ptr<TForm4> m_form4;
};

} // namespace primitiva
