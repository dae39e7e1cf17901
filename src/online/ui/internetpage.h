#pragma once

#include "common/ui/longoperation.h"
#include "platform/httpclient.h"

#include <QList>
#include <QWidget>

class QFormLayout;
class QLabel;
class QLineEdit;

namespace primitiva {

// The "Internet-Optionen" page: proxy, server addresses, handling fees, useful links and the
// banner.
class InternetPage : public QWidget {
    Q_OBJECT
public:
    explicit InternetPage(QWidget* parent = nullptr);

    // The proxy fields (ProxyHostEdit, ProxyPortEdit) as typed.
    platform::ProxyFields proxy() const;
    // Port 80 when no proxy host is set, as at every start.
    void setDefaultProxyPortWithoutHost();
    // The base address of the draw-data server (DrawServer) and of the submission gateway
    // (GatewayServer) as typed.
    QString drawServer() const;
    QString gatewayServer() const;
    // The address of the operator's results feed (ResultsFeed); empty turns it off.
    QString resultsFeed() const;
    // The address of the player's results file (ResultsFile), merged when the feed gives no
    // usable answer; empty for none.
    QString resultsFile() const;
    // The price of one bet at one draw (Einsatz), as typed ("1,00").
    QString betPrice() const;
    void setLongOperation(LongOperation running);

signals:
    // A click on a link label; its caption is the address.
    void linkClicked(const QString& caption);
    void bannerClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_proxyHost;      // ProxyHostEdit
    QLineEdit* m_proxyPort;      // ProxyPortEdit
    QFormLayout* m_serverLayout; // proxy and server addresses
    QLineEdit* m_drawServer;     // DrawServer
    QLineEdit* m_gatewayServer;  // GatewayServer
    QLineEdit* m_resultsFeed;    // ResultsFeed
    QLineEdit* m_resultsFile;    // ResultsFile
    QLineEdit* m_betPrice;       // Einsatz
    QList<QLabel*> m_linkLabels; // captions are web addresses
    QList<QObject*> m_bannerParts;
};

} // namespace primitiva
