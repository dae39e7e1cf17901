#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace primitiva::platform {

// The user's answers: message boxes, Yes/No questions and input boxes. The window uses the
// widget implementation; tests script the answers.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // A simple message box.
    virtual void information(const QString& text) = 0;
    // A message box for an error that ended an operation.
    virtual void error(const QString& text) = 0;
    // A Yes/No box; true for Yes.
    virtual bool question(const QString& title, const QString& text) = 0;
    // An input box; nullopt when the user cancels.
    virtual std::optional<QString> inputText(const QString& title, const QString& prompt,
                                             const QString& preset) = 0;
    // A save dialog proposing `proposal` (a path); a name typed without extension gets
    // defaultSuffix. nullopt when the user cancels.
    virtual std::optional<QString> saveFileName(const QString& proposal, const QString& filter,
                                                const QString& defaultSuffix) = 0;
    // An open dialog starting at `proposal`; nullopt when the user cancels.
    virtual std::optional<QString> openFileName(const QString& proposal, const QString& filter) = 0;
    // Shows an HTML page that came from outside, read-only: no scripts, no links followed,
    // nothing loaded from elsewhere.
    virtual void showPage(const QString& title, const QString& html) = 0;
};

// For tests: records every message and answers from queues (Yes and "cancel" when empty).
class ScriptedDialogs : public UserDialogs {
public:
    void information(const QString& text) override { messages.append(text); }
    void error(const QString& text) override { errors.append(text); }
    bool question(const QString& title, const QString& text) override
    {
        questions.append(title + QLatin1Char('|') + text);
        if (whenAsked)
            whenAsked();
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    std::optional<QString> inputText(const QString& title, const QString& prompt,
                                     const QString& preset) override
    {
        inputs.append(title + QLatin1Char('|') + prompt + QLatin1Char('|') + preset);
        if (texts.isEmpty())
            return std::nullopt;
        return texts.takeFirst();
    }

    std::optional<QString> saveFileName(const QString& proposal, const QString& filter,
                                        const QString&) override
    {
        fileDialogs.append(QStringLiteral("save|") + proposal + QLatin1Char('|') + filter);
        return files.isEmpty() ? std::nullopt : files.takeFirst();
    }
    std::optional<QString> openFileName(const QString& proposal, const QString& filter) override
    {
        fileDialogs.append(QStringLiteral("open|") + proposal + QLatin1Char('|') + filter);
        return files.isEmpty() ? std::nullopt : files.takeFirst();
    }

    void showPage(const QString& title, const QString& html) override
    {
        pages.append(title + QLatin1Char('|') + html);
    }

    QStringList messages, errors, questions, inputs, fileDialogs, pages;
    QList<bool> answers;
    std::function<void()> whenAsked; // runs while a question is open
    QList<std::optional<QString>> texts;
    QList<std::optional<QString>> files; // answers of the file dialogs
};

} // namespace primitiva::platform
