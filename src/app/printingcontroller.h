#pragma once

#include "app/controller.h"
#include "tips/tipsheet.h"

#include <memory>

namespace primitiva {

namespace platform {
class HttpClient;
struct HttpReply;
} // namespace platform

// The slip print job and the portal hand-over.
class PrintingController : public Controller {
    Q_OBJECT
public:
    explicit PrintingController(MainWindow& window);
    ~PrintingController() override;

    // The slip print job ("Schein drucken"); returns false when it failed.
    bool printSlip();
    // The portal hand-over: the rows to the online portal through the submission gateway. The
    // gateway's answer is awaited in the window's worker, then handed over.
    void handOverToPortal();
    // Ends a running request (the window is closing).
    void abort();

private:
    // What the gateway's answer leads to: the portal, the link page, a notice or a message.
    void showHandOver(const platform::HttpReply& reply, const TipSheet& sheet, bool browser);

    std::unique_ptr<platform::HttpClient> m_http;
};

} // namespace primitiva
