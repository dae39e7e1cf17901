#include "app/programwindows.h"

#include "i18n/ui/localizer.h"

namespace primitiva {

ProgramWindows::ProgramWindows(AppServices services, QStringList arguments)
    : m_form1(std::make_unique<TForm1>(services, std::move(arguments)))
{
    services.localizer.addWindow(m_form1.get());
}

} // namespace primitiva
