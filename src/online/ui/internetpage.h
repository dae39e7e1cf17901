#pragma once

#include "common/ui/longoperation.h"
#include "online/portalhandover.h"
#include "platform/httpclient.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <optional>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace primitiva {

class SettingsModel;

// The "Internet-Optionen" page: proxy, server addresses, handling fees, useful links and the
// banner.
class InternetPage : public QWidget {
    Q_OBJECT
public:
    explicit InternetPage(QWidget* parent = nullptr);

    void setLongOperation(LongOperation running);
    // Binds the fields (ProxyHostEdit, ProxyPortEdit, DrawServer, GatewayServer, ResultsFeed,
    // ResultsFile, Edit81, Edit82, Einsatz, CheckBox32) to their stored values.
    void bindSettings(SettingsModel& settings);

    // The longest address a field takes.
    static constexpr std::size_t kMaxAddressLength = kMaxPortalAddressLength;
    // What a field holds: a proxy host, a port, a web address (empty allowed) or an amount.
    enum class FieldKind { Host, Port, Address, Amount };
    // The message line of the note a field shows for the text, nullopt when the text is valid.
    static std::optional<int> fieldProblem(FieldKind kind, const QString& text);
    // The note shown beside a field now (empty when its text is valid).
    QString fieldNote(const QLineEdit* field) const;
    // The field being typed in is left, as when the focus goes elsewhere: a valid text stays, an
    // invalid one gives way to the text the field had when it was last left (before the window
    // closes, so that no valid beginning of a longer text is saved in its place).
    void leaveFields();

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
    QLineEdit* m_proxyHost;       // ProxyHostEdit
    QLineEdit* m_proxyPort;       // ProxyPortEdit
    QFormLayout* m_serverLayout;  // proxy and server addresses
    QLineEdit* m_drawServer;      // DrawServer
    QLineEdit* m_gatewayServer;   // GatewayServer
    QLineEdit* m_resultsFeed;     // ResultsFeed
    QLineEdit* m_resultsFile;     // ResultsFile
    QLineEdit* m_betPrice;        // Einsatz
    QLineEdit* m_oneDayFee;       // Edit81, stored as ZWEIPREIS
    QLineEdit* m_bothDaysFee;     // Edit82, stored as EINPREIS
    QCheckBox* m_saturdayOnlyBox; // CheckBox32
    QList<QLabel*> m_linkLabels;  // captions are web addresses
    QList<QObject*> m_bannerParts;
};

} // namespace primitiva
