/*
 * Applies a language to the registered windows. It walks each window's object tree in a fixed
 * order, keeps the named translatable controls, and feeds their window and object names to one
 * CaptionLookup pass, writing each found caption and hint back through setTexts. The same walk
 * builds labelListText, so a list written from it follows the order that applyLanguage later
 * searches in. applyLanguage also sets the locale, swaps Qt's own translation, and loads the
 * message table that message() reads. Windows must be added with addWindow before a switch, and
 * null entries in m_windows are skipped.
 */
#include "i18n/ui/localizer.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "common/error.h"
#include "common/ui/controls.h"
#include "i18n/captionlookup.h"
#include "i18n/labellist.h"
#include "common/messagetext.h"
#include "platform/qtconvert.h"
#include "platform/textfile.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <climits>

namespace primitiva {

namespace {

// The tab widget a page belongs to, or nullptr when the widget is no tab page.
QTabWidget* tabWidgetOf(QObject* object)
{
    // A QTabWidget keeps its pages inside a QStackedWidget child, so a page is recognised by a
    // stacked-widget parent whose own parent is a tab widget that lists it. A stacked page outside
    // a tab widget gives nullptr.
    auto* page = qobject_cast<QWidget*>(object);
    if (!page || !qobject_cast<QStackedWidget*>(page->parent()))
        return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(page->parent()->parent());
    return tabs && tabs->indexOf(page) >= 0 ? tabs : nullptr;
}

// Parts of composite Qt widgets (a tab bar's scroll buttons, a spin box's line edit, a
// calendar's buttons) are no controls of the program.
bool insideCompositeWidget(QObject* object, QObject* window)
{
    // The walk stops at the window, so composite widgets above the window are not considered.
    for (QObject* parent = object->parent(); parent && parent != window; parent = parent->parent())
        if (qobject_cast<QTabBar*>(parent) || qobject_cast<QAbstractSpinBox*>(parent) ||
            qobject_cast<QCalendarWidget*>(parent))
            return true;
    return false;
}

// The kinds of control that carry translatable texts: menu items, labels, buttons of every
// kind, check boxes, radio buttons, group boxes (radio groups), tab pages, windows, and edit
// fields, spinners and date pickers (hint only).
bool isTranslatable(QObject* object)
{
    // Separators carry no text and are left out.
    if (auto* action = qobject_cast<QAction*>(object))
        return !action->isSeparator();
    return qobject_cast<QLabel*>(object) || qobject_cast<QAbstractButton*>(object) ||
           qobject_cast<QGroupBox*>(object) || qobject_cast<QLineEdit*>(object) ||
           qobject_cast<QAbstractSpinBox*>(object) || tabWidgetOf(object);
}

// Edit fields, and labels that show data (the shown draw, a sum), keep their text: only
// their hint is translated.
bool isEditField(QObject* object)
{
    // The kTextIsData property marks labels whose text is data rather than a designed caption.
    return qobject_cast<QLineEdit*>(object) || qobject_cast<QAbstractSpinBox*>(object) ||
           object->property(ui::kTextIsData).toBool();
}

// The children of an object in the order the switch visits them: creation order, except
// that a tab widget's pages come in tab order.
QObjectList orderedChildren(QObject* object)
{
    QObjectList children = object->children();
    if (auto* stack = qobject_cast<QStackedWidget*>(object)) {
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parent())) {
            // Objects that are not tab pages get INT_MAX and sort after the pages. The stable sort
            // keeps their creation order among themselves. Pages created as B then A, with tab
            // order A then B, come out as A, B.
            std::stable_sort(children.begin(), children.end(), [tabs](QObject* a, QObject* b) {
                auto index = [tabs](QObject* o) {
                    auto* w = qobject_cast<QWidget*>(o);
                    const int i = w ? tabs->indexOf(w) : -1;
                    return i < 0 ? INT_MAX : i;
                };
                return index(a) < index(b);
            });
        }
    }
    return children;
}

void collectObjects(QObject* object, QObjectList& into)
{
    for (QObject* child : orderedChildren(object)) {
        if (qobject_cast<QDialog*>(child))
            continue; // a dialog owned by a window is a window of its own
        // Each object is added before its children (depth-first), which fixes the order that both
        // the label list and the lookup rely on.
        into.append(child);
        collectObjects(child, into);
    }
}

} // namespace

Localizer::Localizer(QStringList searchPath) : m_searchPath(std::move(searchPath)) {}

void Localizer::addWindow(QWidget* window)
{
    m_windows.append(window);
}

QList<QWidget*> Localizer::windows() const
{
    QList<QWidget*> list;
    for (const auto& window : m_windows)
        if (window)
            list.append(window);
    return list;
}

QList<Localizer::Control> Localizer::controls() const
{
    QList<Control> list;
    for (QWidget* window : windows()) {
        const QString windowName = window->objectName();
        // Each window comes first, with its own name as both window and control name, so an entry
        // that names the window twice sets its title.
        list.append({window, windowName, windowName});
        QObjectList objects;
        collectObjects(window, objects);
        for (QObject* object : objects) {
            const QString name = object->objectName();
            // Unnamed objects could never match an entry by name, and names starting with qt_
            // belong to Qt's internal children.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !isTranslatable(object) ||
                object->property(ui::kNotTranslated).toBool() || insideCompositeWidget(object, window))
                continue;
            list.append({object, windowName, name});
        }
    }
    return list;
}

QString Localizer::caption(QObject* control)
{
    // Tab pages are checked first, because a page's caption is its tab text and not a title of its
    // own.
    if (auto* tabs = tabWidgetOf(control))
        return tabs->tabText(tabs->indexOf(static_cast<QWidget*>(control)));
    if (auto* widget = qobject_cast<QWidget*>(control); widget && widget->isWindow())
        return widget->windowTitle();
    if (auto* action = qobject_cast<QAction*>(control))
        return action->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    return {};
}

QString Localizer::hint(QObject* control)
{
    if (auto* action = qobject_cast<QAction*>(control))
        return action->statusTip();
    // A widget's hint is its tool tip, while an action's hint is its status tip.
    if (auto* widget = qobject_cast<QWidget*>(control))
        return widget->toolTip();
    return {};
}

void Localizer::setTexts(QObject* control, const QString& caption, const QString& hint)
{
    if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(caption);
        action->setStatusTip(hint);
        return;
    }
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget)
        return;
    // The hint is set on every widget, edit fields included, before the early return that leaves
    // their text alone.
    widget->setToolTip(hint);
    if (isEditField(control))
        return; // an edit field's text is data
    // The checks run in the same order as in caption(), so each control writes back the same text
    // that caption() reads.
    if (auto* tabs = tabWidgetOf(control))
        tabs->setTabText(tabs->indexOf(widget), caption);
    else if (widget->isWindow())
        widget->setWindowTitle(caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(caption);
}

QString Localizer::labelListText() const
{
    QString text;
    // Writes five lines per control with CR LF endings, as parseLabelList reads them, and a fixed
    // character set of 0.
    const QString crlf = QStringLiteral("\r\n");
    for (const Control& control : controls()) {
        text += control.window + crlf + control.name + crlf;
        // Edit fields get an empty caption, since setTexts never writes their text.
        text += (isEditField(control.object) ? QString() : caption(control.object)) + crlf;
        text += hint(control.object) + crlf;
        text += QStringLiteral("0") + crlf;
    }
    return text;
}

QString Localizer::findLandFile(const std::string& name) const
{
    // The first search-path folder that holds the file wins. Each folder is prefixed directly, so
    // it must end with a separator.
    const QString relative = QStringLiteral("land/") + QString::fromStdString(name);
    for (const QString& dir : m_searchPath)
        if (QFileInfo(dir + relative).isFile())
            return dir + relative;
    return {};
}

QString Localizer::qtLanguageCode(std::string_view code)
{
    // The file codes sp and cz are mapped to es and cs for Qt's locale and translation files;
    // every other code passes through unchanged.
    if (code == "sp")
        return QStringLiteral("es");
    if (code == "cz")
        return QStringLiteral("cs");
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

bool Localizer::installQtTranslation(std::string_view code)
{
    // The previous translator is removed and released first, so at most one is installed. If the
    // new one fails to load, none remains and false is returned.
    if (m_qtTranslation) {
        QCoreApplication::removeTranslator(m_qtTranslation.get());
        m_qtTranslation.reset();
    }
    auto translation = std::make_unique<QTranslator>();
    if (!translation->load(QStringLiteral("qtbase_") + qtLanguageCode(code),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The translator is installed before ownership moves into m_qtTranslation, which keeps it
    // alive for as long as it stays installed.
    QCoreApplication::installTranslator(translation.get());
    m_qtTranslation = std::move(translation);
    return true;
}

WeekdayNames Localizer::weekdayNames(bool shortNames) const
{
    return platform::weekdayNames(m_locale, shortNames);
}

void Localizer::applyLanguage(const Language& language)
{
    // The locale and the Qt translation change even when no label list is found, so dates and
    // standard dialogs follow the language while the controls keep their texts.
    m_locale = QLocale(qtLanguageCode(language.code));
    installQtTranslation(language.code);
    const QString labelFile = findLandFile(labelListFileName());
    if (labelFile.isEmpty())
        return;
    const std::vector<LabelEntry> labels = parseLabelList(readTextFileUtf8(labelFile));
    std::optional<std::vector<TranslationEntry>> translation;
    const QString translationFile = findLandFile(translationFileName(language.code));
    if (!translationFile.isEmpty())
        translation = parseTranslation(readTextFileUtf8(translationFile));

    // The lookup stores only pointers to labels and translation, and both stay alive for the whole
    // loop.
    CaptionLookup lookup(labels, translation ? &*translation : nullptr);
    for (const Control& control : controls()) {
        const auto texts = lookup.next(control.window.toStdString(), control.name.toStdString());
        if (!texts)
            continue;
        try {
            // setTexts runs before charsetNumber, so a control whose character set is not a number
            // still gets its caption and hint; the throw only moves on to the next control.
            setTexts(control.object, QString::fromStdString(texts->caption),
                     QString::fromStdString(texts->hint));
            // The character set is read so that a damaged entry skips the rest of its control,
            // as it always has; Qt fonts need no character set.
            charsetNumber(*texts);
        } catch (const Error&) {
            continue;
        }
    }
    // This line is reached only when a label list was found, so without a label list the previous
    // message table stays in place.
    loadMessages(language.code);
}

bool Localizer::loadMessages(std::string_view code)
{
    const std::string name = messageFileName(code);
    const QString file = findLandFile(name);
    if (file.isEmpty())
        return false;
    // m_messages is replaced only when the file exists; a missing file returns false and keeps the
    // previous table.
    m_messages = MessageTable::parse(readTextFileUtf8(file), name);
    setMessageLanguage(m_messages);
    return true;
}

QString Localizer::message(int n) const
{
    // A negative number would wrap when cast to size_t, so it is refused here with an error that
    // names the file.
    if (n < 0)
        throw FormatError(m_messages.fileName() + ": no message line " + std::to_string(n));
    return QString::fromStdString(m_messages.message(static_cast<std::size_t>(n)));
}

} // namespace primitiva
