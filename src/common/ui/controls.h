#pragma once

#include <QString>

class QCheckBox;
class QDateEdit;
class QIcon;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace primitiva::ui {

// Factories for the program's kinds of controls. Every control gets its object name (the
// language files address controls by it) and, where given, its hint
// (tooltip; the main window also shows it in the status bar).

void setHint(QWidget* widget, const QString& hint);

// Marks a label whose text is data (a draw, a sum, a status): a language switch translates
// its hint only.
inline constexpr const char* kTextIsData = "primitivaTextIsData";
void markAsData(QWidget* widget);
// A line edit checked as typed says here whether its text is valid, and keeps its last valid
// text; an invalid text is never stored, the last valid one is.
inline constexpr const char* kTextValid = "primitivaTextValid";
inline constexpr const char* kValidText = "primitivaValidText";

// Marks a control that has no entry in the label list at all.
inline constexpr const char* kNotTranslated = "primitivaNotTranslated";

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
// A flat tool button (a "speed button").
QToolButton* makeFlatButton(QWidget* parent, const char* name, const QString& caption,
                            const QString& hint = {});
// A push button (a "bitmap button" or plain button).
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, bool checked,
                        const QString& hint = {});
QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& text, const QString& hint = {});
// A printer pictogram: the desktop theme's "document-print" icon where there is one, else a
// drawn one.
QIcon printerIcon();

// Scales root and the widgets below it to `scale` times their designed sizes: root's font
// (which the others inherit), fonts of their own (a bold heading, the draw text) in their
// designed proportion to their parent's, icon sizes, and fixed, minimum and maximum widths.
// Always from the designed sizes, so that the result depends on the scale alone.
void scaleToDesigned(QWidget* root, double scale);

// A date picker holding whole days, shown "dd.MM.yyyy" with a calendar.
QDateEdit* makeDatePicker(QWidget* parent, const char* name, const QString& hint = {});

} // namespace primitiva::ui
