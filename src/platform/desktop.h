#pragma once

#include <QList>
#include <QUrl>

namespace primitiva::platform {

// The desktop's "open" action for a document or a web address.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Asks the desktop to open the address; false when it refused at once.
    virtual bool open(const QUrl& url) = 0;
};

class QtDesktopOpener : public DesktopOpener {
public:
    bool open(const QUrl& url) override;
};

// For tests: remembers what would have been opened.
class RecordingOpener : public DesktopOpener {
public:
    bool open(const QUrl& url) override
    {
        opened.append(url);
        return !refuse;
    }
    QList<QUrl> opened;
    bool refuse = false; // as a desktop without a program for the file
};

} // namespace primitiva::platform
