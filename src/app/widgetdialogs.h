/*
 * Declares the Qt Widgets implementation of `platform::UserDialogs`. It keeps only a parent window
 * pointer, which may be set at construction or replaced later.
 */
#pragma once

#include "platform/userdialogs.h"

class QWidget;

namespace primitiva {

// Message boxes and input boxes on top of a parent window.
class WidgetDialogs : public platform::UserDialogs {
public:
    // With a null parent, the dialogs open as top-level windows.
    explicit WidgetDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    // Only dialogs opened after this call use the new parent.
    void setParent(QWidget* parent) { m_parent = parent; }

    void information(const QString& text) override;
    void error(const QString& text) override;
    bool question(const QString& title, const QString& text) override;
    std::optional<QString> inputText(const QString& title, const QString& prompt,
                                     const QString& preset) override;
    std::optional<QString> saveFileName(const QString& proposal, const QString& filter,
                                        const QString& defaultSuffix) override;
    std::optional<QString> openFileName(const QString& proposal, const QString& filter) override;
    void showPage(const QString& title, const QString& html) override;

private:
    // This pointer is not owned, and nothing here deletes it.
    QWidget* m_parent;
};

} // namespace primitiva
