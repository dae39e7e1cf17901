/*
 * Builds a settings page and reports clicks on its links. It holds proxy and server address
 * fields, two fee fields and a checkbox, each bound to a setting key. Below them sit a group of
 * link labels and two banner panels, all placed in one grid. The page's eventFilter is installed
 * on every link label, banner panel and banner label. A left-button release on a link label emits
 * linkClicked with that label; one on a banner panel or its label emits bannerClicked. The page
 * opens nothing itself.
 */
#include "app/internetpage.h"

#include "app/links.h"
#include "common/ui/controls.h"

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
    ProxyHostEdit = ui::makeEdit(proxy, "ProxyHostEdit", QString(),
                                 QStringLiteral("Name oder Adresse des Proxy-Servers; leer ohne Proxy"));
    ProxyPortEdit =
        ui::makeEdit(proxy, "ProxyPortEdit", QStringLiteral("80"), QStringLiteral("Port des Proxy-Servers"));
    ProxyPortEdit->setMaximumWidth(80);
    serverLayout = new QFormLayout(proxy);
    serverLayout->addRow(ui::makeLabel(proxy, "Label5", QStringLiteral("Proxy-Server:")), ProxyHostEdit);
    serverLayout->addRow(ui::makeLabel(proxy, "Label6", QStringLiteral("Proxy-Port:")), ProxyPortEdit);
    DrawServer =
        ui::makeEdit(proxy, "DrawServer", QString(),
                     QStringLiteral("Adresse des Ziehungsdaten-Servers, z.B. http://server.example/"));
    GatewayServer = ui::makeEdit(proxy, "GatewayServer", QString(),
                                 QStringLiteral("Adresse des Servers für die Online-Abgabe der Tipps"));
    serverLayout->addRow(ui::makeLabel(proxy, "Label9", QStringLiteral("Ziehungsdaten:")), DrawServer);
    serverLayout->addRow(ui::makeLabel(proxy, "Label10", QStringLiteral("Abgabe:")), GatewayServer);
    // bindSetting ties each field to the setting key given as it stands; the proxy fields use
    // their object names as keys.
    ui::bindSetting(DrawServer, "DrawServer");
    ui::bindSetting(GatewayServer, "GatewayServer");

    auto* fees = new QGroupBox(QStringLiteral("Bearbeitungsgebühren"), this);
    fees->setObjectName(QStringLiteral("GroupBox3"));
    // The fee defaults are written with a decimal comma.
    Edit81 = ui::makeEdit(fees, "Edit81", QStringLiteral("0,50"),
                          QStringLiteral("Gebühr, wenn an einem Ziehungstag gespielt wird"));
    Edit82 = ui::makeEdit(fees, "Edit82", QStringLiteral("1,00"),
                          QStringLiteral("Gebühr, wenn an beiden Ziehungstagen gespielt wird"));
    Edit81->setMaximumWidth(80);
    Edit82->setMaximumWidth(80);
    // Parented to the page rather than the fee group; the grid places it in row 1 across both
    // columns.
    CheckBox32 =
        ui::makeCheckBox(this, "CheckBox32",
                         QStringLiteral("Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)"), false);
    auto* feeLayout = new QFormLayout(fees);
    feeLayout->addRow(ui::makeLabel(fees, "Label7", QStringLiteral("ein Ziehungstag:")), Edit81);
    feeLayout->addRow(ui::makeLabel(fees, "Label8", QStringLiteral("beide Ziehungstage:")), Edit82);

    ui::bindSetting(ProxyHostEdit, "ProxyHostEdit");
    ui::bindSetting(ProxyPortEdit, "ProxyPortEdit");
    ui::bindSetting(Edit81, "ZWEIPREIS");
    ui::bindSetting(Edit82, "EINPREIS");
    ui::bindSetting(CheckBox32, "Chekcbox32");

    auto* links = new QGroupBox(QStringLiteral("Links"), this);
    links->setObjectName(QStringLiteral("GroupBox4"));
    auto* linkLayout = new QVBoxLayout(links);
    linkLayout->setSpacing(2);
    // Creates one label per entry in links::linkLabels. Each is added to linkLabels, the list
    // eventFilter checks to tell link labels apart.
    for (const auto& link : links::linkLabels) {
        auto* label =
            ui::makeLabel(links, link.name, link.caption, QStringLiteral("Seite im Browser öffnen"));
        label->setCursor(Qt::PointingHandCursor);
        QPalette palette = label->palette();
        // Link look: the text takes the palette's link colour, with underline and a pointing-hand
        // cursor.
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
        label->setPalette(palette);
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        label->installEventFilter(this);
        linkLayout->addWidget(label);
        linkLabels.append(label);
    }

    // Returns the framed panel and hands its centered label back through the reference. Both carry
    // the filter, so a click on either one counts as a banner click.
    auto makeBanner = [this](const char* panelName, const char* labelName, const QString& caption,
                             QLabel*& label) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QLatin1String(panelName));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setCursor(Qt::PointingHandCursor);
        label = ui::makeLabel(panel, labelName, caption, QStringLiteral("Produktseite im Browser öffnen"));
        label->setAlignment(Qt::AlignCenter);
        auto* layout = new QHBoxLayout(panel);
        layout->setContentsMargins(6, 4, 6, 4);
        layout->addWidget(label);
        panel->installEventFilter(this);
        label->installEventFilter(this);
        return panel;
    };
    Panel8 = makeBanner("Panel8", "Label43", QStringLiteral("<b>Korvanes Lotto</b>"), Label43);
    Panel9 = makeBanner("Panel9", "Label44", QStringLiteral("Ziehwerk 6 aus 49 · La Primitiva"), Label44);
    auto* banner = new QHBoxLayout;
    banner->addWidget(Panel8);
    // Panel9's stretch factor of 1 gives it the width Panel8 leaves.
    banner->addWidget(Panel9, 1);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(proxy, 0, 0);
    grid->addWidget(fees, 0, 1);
    grid->addWidget(CheckBox32, 1, 0, 1, 2);
    grid->addWidget(links, 2, 0, 1, 2);
    // The empty row 3 stretches and pushes the banner row to the bottom.
    grid->setRowStretch(3, 1);
    grid->addLayout(banner, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

bool InternetPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release is handled; presses and other buttons pass on.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // qobject_cast gives null for the banner panels, and the banner labels are not in
        // linkLabels, so only link labels take this branch.
        if (auto* label = qobject_cast<QLabel*>(watched); label && linkLabels.contains(label)) {
            emit linkClicked(label);
            // Returning true consumes the release.
            return true;
        }
        if (watched == Panel8 || watched == Panel9 || watched == Label43 || watched == Label44) {
            emit bannerClicked();
            return true;
        }
    }
    // All other events get the base class's handling.
    return QWidget::eventFilter(watched, event);
}

} // namespace primitiva
