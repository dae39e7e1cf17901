#pragma once

#include "i18n/languages.h"
#include "common/messagetable.h"
#include "common/weekdaynames.h"

#include <QList>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <memory>

namespace primitiva {

// The program's languages: applies a language's captions and hints to every window the
// program has created, and answers message lookups from the loaded message table.
class Localizer {
public:
    // searchPath: the folders holding "land/", looked at in order (Home first).
    explicit Localizer(QStringList searchPath = {});
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    void setSearchPath(const QStringList& searchPath) { m_searchPath = searchPath; }
    const QStringList& searchPath() const { return m_searchPath; }

    // Windows take part in a language switch in the order they were added (creation order).
    void addWindow(QWidget* window);

    // Applies a language: the captions and hints of the label list (or of its translation for
    // the language), then its message table. Nothing changes when the label list is missing;
    // the message table stays when the language has none. Throws IoError when a file that
    // exists cannot be read.
    void applyLanguage(const Language& language);

    // Installs Qt's own translation of the language (standard buttons, file, print and font
    // dialogs, Qt's error texts) in place of the one installed before; false when Qt has none
    // for it (English needs none). The program's codes "sp" and "cz" are Qt's "es" and "cs".
    bool installQtTranslation(std::string_view code);
    static QString qtLanguageCode(std::string_view code);

    // Loads the message table of a language; false (and the table unchanged) when it has none.
    bool loadMessages(std::string_view code);

    // Message line n. Throws FormatError naming the file and the line when there is none.
    QString message(int n) const;
    const MessageTable& messages() const { return m_messages; }
    // The locale of the applied language (German until one is applied), and its weekday
    // names for the texts the window shows.
    const QLocale& locale() const { return m_locale; }
    WeekdayNames weekdayNames(bool shortNames = false) const;

    // A control as the language switch meets it.
    struct Control {
        QObject* object;
        QString window;
        QString name;
    };
    // The translatable controls of every window, in the order the switch visits them.
    QList<Control> controls() const;

    // The label list of the controls as they stand now (their designed texts when no
    // language has been applied): five lines per control, CR LF line ends.
    QString labelListText() const;

    // Caption and hint of a control as the language switch reads and writes them.
    static QString caption(QObject* control);
    static QString hint(QObject* control);
    static void setTexts(QObject* control, const QString& caption, const QString& hint);

private:
    // The windows added that still exist.
    QList<QWidget*> windows() const;
    QString findLandFile(const std::string& name) const;

    QStringList m_searchPath;
    QList<QPointer<QWidget>> m_windows;
    MessageTable m_messages;
    QLocale m_locale{QLocale::German, QLocale::Germany};
    std::unique_ptr<QTranslator> m_qtTranslation;
};

} // namespace primitiva
