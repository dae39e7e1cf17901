#pragma once

#include "app/controller.h"

#include <memory>

namespace primitiva {

namespace platform {
class HttpClient;
}

// The slip print job and the portal hand-over.
class PrintingController : public Controller {
    Q_OBJECT
public:
    explicit PrintingController(MainWindow& window);
    ~PrintingController() override;

    // The slip print job ("Schein drucken"); returns false when it failed.
    bool printSlip();
    // The portal hand-over: the rows to the online portal through the submission gateway.
    void handOverToPortal();
    // Ends a running request (the window is closing).
    void abort();

private:
    std::unique_ptr<platform::HttpClient> m_http;
};

} // namespace primitiva
