/*
 * Builds the settings page for the proxy, the server addresses, the fees and the links, and keeps
 * each text field at a valid value. checkAsTyped gives every line edit a hidden red note and two
 * properties: the last valid text, and whether the current text passes fieldProblem. The
 * textChanged handler updates both, and eventFilter, on focus loss or Return, either commits the
 * text or puts the last valid one back. The same filter turns left clicks on link labels and
 * banner parts into the linkClicked and bannerClicked signals. bindSettings ties the fields to the
 * settings model, and setLongOperation locks some connection fields.
 */
#include "online/ui/internetpage.h"

#include "app/links.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "common/settingdefs.h"
#include "common/ui/controls.h"
#include "common/ui/settingsmodel.h"
#include "evaluation/balance.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace primitiva {

// Places every control with its designed text and hint first and attaches the checks last, because
// checkAsTyped looks up each field's row in its form and must find the field already placed.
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
    // Each label is styled as a hyperlink with the palette's link colour and underlining; the
    // click itself is caught in eventFilter and sent on as linkClicked with the label's text.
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

    // Both the frame and its label get the filter, because a click on the label's area goes to the
    // label, not the frame; either one emits bannerClicked.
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
    // The server form's rows are host, port, draw server and gateway; inserting at 3 and then at 4
    // gives draw server, results feed, results file, gateway.
    m_serverLayout->insertRow(3, ui::makeLabel(proxy, "ResultsFeedLabel", QStringLiteral("Ergebnisse:")),
                              m_resultsFeed);
    // A results file of the player's own (a shared folder, a published history) that the update
    // merges when the feed gives no usable answer.
    m_resultsFile =
        ui::makeEdit(proxy, "ResultsFile", QString(),
                     QString::fromUtf8("Adresse (http:// oder https://) einer Ergebnisdatei (CSV), "
                                       "die das Update übernimmt, wenn der Ergebnisdienst nicht "
                                       "brauchbar antwortet; leer: keine"));
    m_serverLayout->insertRow(
        4, ui::makeLabel(proxy, "ResultsFileLabel", QString::fromUtf8("Ergebnisdatei:")), m_resultsFile);
    m_betPrice = ui::makeEdit(fees, "Einsatz", QStringLiteral("1,00"),
                              QStringLiteral("Preis eines Tipps je Ziehung, für die Bilanz"));
    m_betPrice->setMaximumWidth(80);
    feeLayout->addRow(ui::makeLabel(fees, "EinsatzLabel", QStringLiteral("Einsatz je Tipp:")), m_betPrice);

    // Every field is checked as it is typed: a short note beside it says what is wrong, and
    // only a valid text is kept (a field left invalid takes its last valid text back).
    m_proxyPort->setValidator(new QIntValidator(1, 65535, m_proxyPort));
    m_proxyPort->setMaxLength(5);
    m_proxyHost->setMaxLength(253);
    for (QLineEdit* address : {m_drawServer, m_resultsFeed, m_resultsFile, m_gatewayServer})
        address->setMaxLength(static_cast<int>(kMaxAddressLength));
    for (QLineEdit* amount : {m_oneDayFee, m_bothDaysFee, m_betPrice})
        amount->setMaxLength(10);
    checkAsTyped(m_proxyHost, FieldKind::Host);
    checkAsTyped(m_proxyPort, FieldKind::Port);
    for (QLineEdit* address : {m_drawServer, m_resultsFeed, m_resultsFile, m_gatewayServer})
        checkAsTyped(address, FieldKind::Address);
    for (QLineEdit* amount : {m_oneDayFee, m_bothDaysFee, m_betPrice})
        checkAsTyped(amount, FieldKind::Amount);

    // Tab follows the page from top to bottom: the connection, then the fees, then the switch
    // below them.
    QWidget* previous = nullptr;
    // Chains each pair with setTabOrder, so Tab visits the fields in this list's order, ending at
    // the Saturday switch.
    for (QWidget* field : std::initializer_list<QWidget*>{
             m_proxyHost, m_proxyPort, m_drawServer, m_resultsFeed, m_resultsFile, m_gatewayServer,
             m_oneDayFee, m_bothDaysFee, m_betPrice, m_saturdayOnlyBox}) {
        if (previous)
            setTabOrder(previous, field);
        previous = field;
    }
}

// Returns the message number of the note for an unacceptable text, or nothing when it is
// acceptable; every kind checks the trimmed text.
std::optional<int> InternetPage::fieldProblem(FieldKind kind, const QString& text)
{
    const QString trimmed = text.trimmed();
    switch (kind) {
    case FieldKind::Host: {
        // The pattern also matches an empty text, so an empty host (no proxy) is valid; only
        // letters, digits, ".", "_", "-", "[", "]" and ":" may appear.
        static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9._\\-\\[\\]:]*$"));
        // A name or an address, without a scheme, a path or blanks.
        if (!name.match(trimmed).hasMatch() || trimmed.contains(QStringLiteral("//")))
            return Msg::HostFieldNote;
        return std::nullopt;
    }
    case FieldKind::Port: {
        bool ok = false;
        // An empty or non-numeric text fails toInt and gets the note, and so do "0" and "70000",
        // which fall outside the range.
        const int port = trimmed.toInt(&ok);
        return ok && port >= 1 && port <= 65535 ? std::nullopt : std::optional<int>(Msg::PortFieldNote);
    }
    case FieldKind::Address: {
        // An empty address switches the service or file off, so it is accepted.
        if (trimmed.isEmpty())
            return std::nullopt;
        const QString lower = trimmed.toLower();
        const qsizetype schemeEnd = lower.startsWith(QLatin1String("http://"))    ? 7
                                    : lower.startsWith(QLatin1String("https://")) ? 8
                                                                                  : -1;
        if (schemeEnd < 0 || text.size() > static_cast<qsizetype>(kMaxAddressLength) ||
            trimmed.contains(QRegularExpression(QStringLiteral("\\s"))))
            return Msg::AddressFieldNote;
        // A host must follow the scheme.
        const QString rest = trimmed.mid(schemeEnd);
        if (rest.isEmpty() || rest.startsWith(QLatin1Char('/')) || rest.startsWith(QLatin1Char('?')) ||
            rest.startsWith(QLatin1Char(':')))
            return Msg::AddressFieldNote;
        return std::nullopt;
    }
    case FieldKind::Amount:
        // Valid exactly when parseBetPrice accepts the trimmed text converted to a std::string.
        return parseBetPrice(trimmed.toStdString()) ? std::nullopt : std::optional<int>(Msg::AmountFieldNote);
    }
    return std::nullopt;
}

void InternetPage::checkAsTyped(QLineEdit* field, FieldKind kind)
{
    // The note goes beside the field, in the field's row of its form.
    auto* note = new QLabel(field->parentWidget());
    // The note takes the field's name with "Note" appended, is flagged as not translated so the
    // language switch leaves it alone, and starts hidden.
    note->setObjectName(field->objectName() + QStringLiteral("Note"));
    note->setProperty(ui::kNotTranslated, true);
    ui::markAsData(note);
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, QColor(Qt::red));
    note->setPalette(palette);
    note->hide();
    // In a QFormLayout, the field's cell becomes a horizontal box holding the stretching field and
    // the note. Otherwise the note stays in the parent with no layout.
    if (auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout())) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(field, &row, &role);
        if (row >= 0) {
            form->removeWidget(field);
            auto* cell = new QHBoxLayout;
            cell->setContentsMargins(0, 0, 0, 0);
            cell->addWidget(field, 1);
            cell->addWidget(note);
            form->setLayout(row, QFormLayout::FieldRole, cell);
        }
    }
    // m_fieldNotes also serves as the set of checked fields: eventFilter, leaveFields and
    // fieldNote act only on fields found in it.
    m_fieldNotes.insert(field, note);
    // Until a valid text is typed or loaded, the text the field starts with is the valid one;
    // binding it to its setting gives it the setting's first-start value.
    field->setProperty(ui::kValidText, field->text());
    // The starting text becomes the fallback even when fieldProblem rejects it; kTextValid records
    // whether it actually passes.
    field->setProperty(ui::kTextValid, !fieldProblem(kind, field->text()).has_value());
    // Runs on every change, whether typed or set by code, so kTextValid and the note always follow
    // the current text.
    connect(field, &QLineEdit::textChanged, this, [this, field, note, kind](const QString& text) {
        const std::optional<int> problem = fieldProblem(kind, text);
        field->setProperty(ui::kTextValid, !problem.has_value());
        // A text set by the program (the settings load) is kept at once; a typed one when the
        // field is left, so that a valid beginning of a longer text does not count.
        if (!problem && !field->hasFocus())
            field->setProperty(ui::kValidText, text);
        note->setText(problem ? QString::fromStdString(messageText(static_cast<std::size_t>(*problem)))
                              : QString());
        note->setVisible(problem.has_value());
    });
    // Leaving the field (Tab, a click elsewhere, Return) takes the last valid text back. Not
    // through editingFinished: a field with a validator sends it only for valid input.
    field->installEventFilter(this);
}

// A valid text becomes the new fallback. An invalid one is replaced by the fallback, and that
// setText fires textChanged again, so the note and kTextValid match the restored text.
void InternetPage::restoreValidText(QLineEdit* field)
{
    if (field->property(ui::kTextValid).toBool()) {
        field->setProperty(ui::kValidText, field->text());
        return;
    }
    field->setText(field->property(ui::kValidText).toString());
}

// Applies the leaving rule to the field that has focus without waiting for a focus change. Does
// nothing when focus is on an unchecked widget or outside the page.
void InternetPage::leaveFields()
{
    if (auto* field = qobject_cast<QLineEdit*>(focusWidget()); field && m_fieldNotes.contains(field))
        restoreValidText(field);
}

// Empty while the note is hidden and for any field checkAsTyped never received.
QString InternetPage::fieldNote(const QLineEdit* field) const
{
    const QLabel* note = m_fieldNotes.value(field);
    return note && note->isVisible() ? note->text() : QString();
}

bool InternetPage::eventFilter(QObject* watched, QEvent* event)
{
    // Events of checked fields are only watched and always passed on, so the field still receives
    // its focus loss and its Return key.
    if (auto* field = qobject_cast<QLineEdit*>(watched); field && m_fieldNotes.contains(field)) {
        const bool leaving =
            event->type() == QEvent::FocusOut ||
            (event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
        if (leaving)
            restoreValidText(field);
        return QWidget::eventFilter(watched, event);
    }
    // Only a left-button release counts as a click, and returning true keeps it from the label or
    // frame.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (auto* label = qobject_cast<QLabel*>(watched); label && m_linkLabels.contains(label)) {
            emit linkClicked(label->text());
            return true;
        }
        // m_bannerParts holds both frames and both labels, so a click on any part of either banner
        // emits the same signal.
        if (m_bannerParts.contains(watched)) {
            emit bannerClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Called on a constructed page, whose fields already have their textChanged checks. A valid text
// the model sets in a field without focus therefore becomes its fallback at once.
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

// Only the proxy host, proxy port, draw server and results feed are disabled, and only while
// running is not LongOperation::None; the results file, gateway, fee fields and the switch stay
// usable.
void InternetPage::setLongOperation(LongOperation running)
{
    for (QWidget* input :
         std::initializer_list<QWidget*>{m_proxyHost, m_proxyPort, m_drawServer, m_resultsFeed})
        input->setEnabled(running == LongOperation::None);
}

} // namespace primitiva
