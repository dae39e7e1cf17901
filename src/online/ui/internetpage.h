#pragma once

#include "common/ui/longoperation.h"
#include "online/portalhandover.h"
#include "platform/httpclient.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <optional>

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

    // The longest address a field takes.
    static constexpr std::size_t kMaxAddressLength = kMaxPortalAddressLength;
    // What a field holds: a proxy host, a port, a web address (empty allowed) or an amount.
    enum class FieldKind { Host, Port, Address, Amount };
    // The message line of the note a field shows for the text, nullopt when the text is valid.
    static std::optional<int> fieldProblem(FieldKind kind, const QString& text);
    // The note shown beside a field now (empty when its text is valid).
    QString fieldNote(const QLineEdit* field) const;

signals:
    // A click on a link label; its caption is the address.
    void linkClicked(const QString& caption);
    void bannerClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Checks the field as it is typed, with a note beside it; the field keeps its last valid
    // text as the one stored, and takes it back when left invalid.
    void checkAsTyped(QLineEdit* field, FieldKind kind);
    void restoreValidText(QLineEdit* field);

    QHash<const QLineEdit*, QLabel*> m_fieldNotes;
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
