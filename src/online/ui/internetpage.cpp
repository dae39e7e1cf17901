#include "online/ui/internetpage.h"

#include "app/links.h"
#include "common/ui/controls.h"
#include "common/ui/settingsmodel.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace primitiva {

InternetPage::InternetPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet3"));

    auto* proxy = new QGroupBox(QStringLiteral("Verbindung"), this);
    proxy->setObjectName(QStringLiteral("GroupBox2"));
    m_proxyHost = ui::makeEdit(proxy, "ProxyHostEdit", QString(),
                               QStringLiteral("Name oder Adresse des Proxy-Servers; leer ohne Proxy"));
    m_proxyPort =
        ui::makeEdit(proxy, "ProxyPortEdit", QStringLiteral("80"), QStringLiteral("Port des Proxy-Servers"));
    m_proxyPort->setMaximumWidth(80);
    m_serverLayout = new QFormLayout(proxy);
    m_serverLayout->addRow(ui::makeLabel(proxy, "Label5", QStringLiteral("Proxy-Server:")), m_proxyHost);
    m_serverLayout->addRow(ui::makeLabel(proxy, "Label6", QStringLiteral("Proxy-Port:")), m_proxyPort);
    m_drawServer =
        ui::makeEdit(proxy, "DrawServer", QString(),
                     QStringLiteral("Adresse des Ziehungsdaten-Servers, z.B. http://server.example/"));
    m_gatewayServer = ui::makeEdit(proxy, "GatewayServer", QString(),
                                   QStringLiteral("Adresse des Servers für die Online-Abgabe der Tipps"));
    m_serverLayout->addRow(ui::makeLabel(proxy, "Label9", QStringLiteral("Ziehungsdaten:")), m_drawServer);
    m_serverLayout->addRow(ui::makeLabel(proxy, "Label10", QStringLiteral("Abgabe:")), m_gatewayServer);

    auto* fees = new QGroupBox(QStringLiteral("Bearbeitungsgebühren"), this);
    fees->setObjectName(QStringLiteral("GroupBox3"));
    m_oneDayFee = ui::makeEdit(fees, "Edit81", QStringLiteral("0,50"),
                               QStringLiteral("Gebühr, wenn an einem Ziehungstag gespielt wird"));
    m_bothDaysFee = ui::makeEdit(fees, "Edit82", QStringLiteral("1,00"),
                                 QStringLiteral("Gebühr, wenn an beiden Ziehungstagen gespielt wird"));
    m_oneDayFee->setMaximumWidth(80);
    m_bothDaysFee->setMaximumWidth(80);
    m_saturdayOnlyBox =
        ui::makeCheckBox(this, "CheckBox32",
                         QStringLiteral("Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)"), false);
    auto* feeLayout = new QFormLayout(fees);
    feeLayout->addRow(ui::makeLabel(fees, "Label7", QStringLiteral("ein Ziehungstag:")), m_oneDayFee);
    feeLayout->addRow(ui::makeLabel(fees, "Label8", QStringLiteral("beide Ziehungstage:")), m_bothDaysFee);

    auto* links = new QGroupBox(QStringLiteral("Links"), this);
    links->setObjectName(QStringLiteral("GroupBox4"));
    auto* linkLayout = new QVBoxLayout(links);
    linkLayout->setSpacing(2);
    for (const auto& link : links::linkLabels) {
        auto* label =
            ui::makeLabel(links, link.name, link.caption, QStringLiteral("Seite im Browser öffnen"));
        label->setCursor(Qt::PointingHandCursor);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
        label->setPalette(palette);
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        label->installEventFilter(this);
        linkLayout->addWidget(label);
        m_linkLabels.append(label);
    }

    auto makeBanner = [this](const char* panelName, const char* labelName, const QString& caption) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QLatin1String(panelName));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setCursor(Qt::PointingHandCursor);
        auto* label =
            ui::makeLabel(panel, labelName, caption, QStringLiteral("Produktseite im Browser öffnen"));
        label->setAlignment(Qt::AlignCenter);
        auto* layout = new QHBoxLayout(panel);
        layout->setContentsMargins(6, 4, 6, 4);
        layout->addWidget(label);
        panel->installEventFilter(this);
        label->installEventFilter(this);
        m_bannerParts << panel << label;
        return panel;
    };
    auto* bannerTitle = makeBanner("Panel8", "Label43", QStringLiteral("<b>Korvanes Lotto</b>"));
    auto* bannerText = makeBanner("Panel9", "Label44", QStringLiteral("Ziehwerk 6 aus 49 · La Primitiva"));
    auto* banner = new QHBoxLayout;
    banner->addWidget(bannerTitle);
    banner->addWidget(bannerText, 1);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(proxy, 0, 0);
    grid->addWidget(fees, 0, 1);
    grid->addWidget(m_saturdayOnlyBox, 1, 0, 1, 2);
    grid->addWidget(links, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->addLayout(banner, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // The results feed (below the draw-data server) and the bet price (below the fees).
    m_resultsFeed = ui::makeEdit(proxy, "ResultsFeed", QString(),
                                 QString::fromUtf8("Adresse des Ergebnis-Dienstes der Lotteriegesellschaft; "
                                                   "leer schaltet ihn ab"));
    m_serverLayout->insertRow(3, ui::makeLabel(proxy, "ResultsFeedLabel", QStringLiteral("Ergebnisse:")),
                              m_resultsFeed);
    // A results file of the player's own (a shared folder, a published history) that the update
    // merges when the feed gives no usable answer.
    m_resultsFile =
        ui::makeEdit(proxy, "ResultsFile", QString(),
                     QString::fromUtf8("Adresse (http:// oder https://) einer Ergebnisdatei (CSV), "
                                       "die das Update übernimmt, wenn der Ergebnisdienst nicht "
                                       "brauchbar antwortet; leer: keine"));
    m_serverLayout->insertRow(4, ui::makeLabel(proxy, "ResultsFileLabel", QString::fromUtf8("Ergebnisdatei:")),
                              m_resultsFile);
    m_betPrice = ui::makeEdit(fees, "Einsatz", QStringLiteral("1,00"),
                              QStringLiteral("Preis eines Tipps je Ziehung, für die Bilanz"));
    m_betPrice->setMaximumWidth(80);
    feeLayout->addRow(ui::makeLabel(fees, "EinsatzLabel", QStringLiteral("Einsatz je Tipp:")), m_betPrice);
}

bool InternetPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (auto* label = qobject_cast<QLabel*>(watched); label && m_linkLabels.contains(label)) {
            emit linkClicked(label->text());
            return true;
        }
        if (m_bannerParts.contains(watched)) {
            emit bannerClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InternetPage::bindSettings(SettingsModel& settings)
{
    settings.bind(m_proxyHost, setting::kProxyHost);
    settings.bind(m_proxyPort, setting::kProxyPort);
    settings.bind(m_drawServer, setting::kDrawServer);
    settings.bind(m_gatewayServer, setting::kGatewayServer);
    settings.bind(m_resultsFeed, setting::kResultsFeed);
    settings.bind(m_resultsFile, setting::kResultsFile);
    settings.bind(m_oneDayFee, setting::kOneDayFee);
    settings.bind(m_bothDaysFee, setting::kBothDaysFee);
    settings.bind(m_betPrice, setting::kBetPrice);
    settings.bind(m_saturdayOnlyBox, setting::kSlipSaturdayOnly);
}

void InternetPage::setLongOperation(LongOperation running)
{
    for (QWidget* input :
         std::initializer_list<QWidget*>{m_proxyHost, m_proxyPort, m_drawServer, m_resultsFeed})
        input->setEnabled(running == LongOperation::None);
}

} // namespace primitiva
