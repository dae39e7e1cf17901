/*
 * Opens a document or web address through Qt's desktop services, passing on whether they accepted
 * it.
 */
#include "platform/desktop.h"

#include <QDesktopServices>

namespace primitiva::platform {

bool QtDesktopOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace primitiva::platform
