#include "app/widgetdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace primitiva {

void WidgetDialogs::information(const QString& text)
{
    QMessageBox::information(m_parent, QApplication::applicationName(), text);
}

void WidgetDialogs::error(const QString& text)
{
    QMessageBox::critical(m_parent, QApplication::applicationName(), text);
}

bool WidgetDialogs::question(const QString& title, const QString& text)
{
    return QMessageBox::question(m_parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> WidgetDialogs::inputText(const QString& title, const QString& prompt, const QString& preset)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, preset, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace primitiva
