/*
 * Implements the platform's user-dialog interface with modal Qt Widgets dialogs, each placed on
 * top of `m_parent`. Every call blocks until the user answers. A cancel comes back as
 * `std::nullopt`, or as `false` for a question. `showPage` builds its own dialog around a browser
 * that fetches nothing the HTML refers to.
 */
#include "app/widgetdialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace primitiva {

void WidgetDialogs::information(const QString& text)
{
    // The title is always the application name, so callers pass only the text.
    QMessageBox::information(m_parent, QApplication::applicationName(), text);
}

void WidgetDialogs::error(const QString& text)
{
    QMessageBox::critical(m_parent, QApplication::applicationName(), text);
}

bool WidgetDialogs::question(const QString& title, const QString& text)
{
    // Any answer other than Yes counts as No, including closing the box with Escape.
    return QMessageBox::question(m_parent, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> WidgetDialogs::inputText(const QString& title, const QString& prompt,
                                                const QString& preset)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, preset, &ok);
    // `ok` is false only on cancel. An accepted empty field still returns an empty string rather
    // than `nullopt`.
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace primitiva

namespace primitiva {

std::optional<QString> WidgetDialogs::saveFileName(const QString& proposal, const QString& filter,
                                                   const QString& defaultSuffix)
{
    // A dialog object is used instead of the static helper because the default suffix has to be
    // set. With suffix "txt", a typed name "tips" comes back as "tips.txt".
    QFileDialog dialog(m_parent, QString(), proposal, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // The proposal serves both as the starting directory and as the preselected name.
    dialog.selectFile(proposal);
    // The emptiness check guards the later `first()` call.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> WidgetDialogs::openFileName(const QString& proposal, const QString& filter)
{
    const QString name = QFileDialog::getOpenFileName(m_parent, QString(), proposal, filter);
    // The static helper returns an empty string on cancel, so an empty name means no choice was
    // made.
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace primitiva

namespace primitiva {

namespace {

// A browser for pages that came over the network: it follows no link and loads nothing.
class ClosedBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Returning an empty value for every resource means that images and style sheets named in the
    // page are never loaded.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

} // namespace

void WidgetDialogs::showPage(const QString& title, const QString& html)
{
    QDialog dialog(m_parent);
    dialog.setWindowTitle(title);
    auto* browser = new ClosedBrowser(&dialog);
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setHtml(html);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Only `rejected` is connected, because the Close button carries the reject role.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    dialog.resize(560, 420);
    // The browser, buttons and layout are children of the stack dialog, so they are destroyed when
    // `exec` returns.
    dialog.exec();
}

} // namespace primitiva
