#include "app/programwindows.h"

#include "draws/ui/tform3.h"
#include "generator/randomsource.h"
#include "generator/ui/tform6.h"
#include "printing/ui/tform5.h"
#include "printing/ui/tform8.h"
#include "i18n/ui/localizer.h"

namespace primitiva {

ProgramWindows::ProgramWindows(AppServices services, QStringList arguments)
    : m_form1(std::make_unique<TForm1>(services, std::move(arguments)))
{
    // The fixed creation order, which is also the order of the label list.
    Localizer& localizer = services.localizer;
    localizer.addWindow(m_form1.get());
    m_form5 = new TForm5(services.dialogs, programRandom(), m_form1.get());
    localizer.addWindow(m_form5);
    m_form3 = new TForm3(m_form1.get());
    localizer.addWindow(m_form3);
    m_form4 = std::make_unique<TForm4>(services.dialogs);
    localizer.addWindow(m_form4.get());
    m_form6 = new TForm6(services.dialogs, services.clock, m_form1.get());
    localizer.addWindow(m_form6);
    m_form8 = new TForm8(m_form1.get());
    localizer.addWindow(m_form8);
    m_form5->setPositioningWindow(m_form8);

    m_form1->form3 = m_form3;
    m_form1->form6 = m_form6;
    m_form1->form5 = m_form5;
    m_form1->form8 = m_form8;
    m_form1->form4 = m_form4.get();
}

ProgramWindows::~ProgramWindows()
{
    m_form1->form4 = nullptr;
}

} // namespace primitiva
