#include "app/programwindows.h"

#include "draws/ui/tform3.h"
#include "generator/ui/tform6.h"
#include "i18n/ui/localizer.h"

namespace primitiva {

ProgramWindows::ProgramWindows(AppServices services, QStringList arguments)
    : m_form1(std::make_unique<TForm1>(services, std::move(arguments)))
{
    services.localizer.addWindow(m_form1.get());
    m_form3 = new TForm3(m_form1.get());
    services.localizer.addWindow(m_form3);
    m_form1->form3 = m_form3;
    m_form6 = new TForm6(services.dialogs, services.clock, m_form1.get());
    services.localizer.addWindow(m_form6);
    m_form1->form6 = m_form6;
}

} // namespace primitiva
