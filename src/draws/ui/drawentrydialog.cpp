/*
 * Dialog for entering or correcting one draw by hand: a date picker, eight spin boxes for the six
 * numbers, complementario and reintegro, and thirteen hidden text edits for extra-game digits.
 * setValues fills the controls from a ManualEntryValues, and values reads them back by the same
 * indices. OK and Cancel end the dialog through accept and reject, and the caller reads values
 * afterwards.
 */
#include "draws/ui/drawentrydialog.h"

#include "common/ui/controls.h"
#include "platform/qtconvert.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace primitiva {

DrawEntryDialog::DrawEntryDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Zahlen der Ziehung eingeben"));

    m_datePicker = ui::makeDatePicker(this, "DateTimePicker1");
    // Lowers the earliest accepted date to year 1, so setValues can show early dates inside the
    // picker's range.
    m_datePicker->setMinimumDate(QDate(1, 1, 1));
    auto* grid = new QGridLayout;
    grid->addWidget(ui::makeLabel(this, "Label1", QStringLiteral("Datum:")), 0, 0);
    grid->addWidget(m_datePicker, 0, 1, 1, 3);
    auto* numbers = new QHBoxLayout;
    // Index 7 is the reintegro, 0..9; indices 0..6 are the six numbers and the complementario,
    // 1..49. Each spin box starts at its maximum, 49 or 9.
    for (int i = 0; i < 8; ++i) {
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        spin->setRange(i == 7 ? 0 : 1, i == 7 ? 9 : 49);
        spin->setValue(i == 7 ? 9 : 49);
        m_edits[i] = spin;
    }
    for (int i = 0; i < 6; ++i)
        numbers->addWidget(m_edits[i]);
    numbers->addWidget(ui::makeLabel(this, "Label2", QStringLiteral("Z:")));
    numbers->addWidget(m_edits[6]);
    numbers->addWidget(ui::makeLabel(this, "Label3", QStringLiteral("S:")));
    numbers->addWidget(m_edits[7]);
    grid->addWidget(ui::makeLabel(this, "Label4", QStringLiteral("Zahlen:")), 1, 0);
    grid->addLayout(numbers, 1, 1, 1, 3);
    // The German m_extraEdits games' digits are kept with the record but not shown.
    for (int i = 0; i < 13; ++i) {
        // Indices 0..6 become S77_1..S77_7 and 7..12 become SS_1..SS_6, since i - 6 gives 1 at i =
        // 7 and 6 at i = 12. Each starts with the text "1".
        const QString name = i < 7 ? QStringLiteral("S77_%1").arg(i + 1) : QStringLiteral("SS_%1").arg(i - 6);
        m_extraEdits[i] = ui::makeEdit(this, name.toLatin1().constData(), QStringLiteral("1"));
        m_extraEdits[i]->setProperty(ui::kNotTranslated, true);
        m_extraEdits[i]->hide();
    }

    m_cancelButton = ui::makeButton(this, "BitBtn1", QStringLiteral("Abbrechen"));
    m_cancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    m_okButton = ui::makeButton(this, "BitBtn2", QStringLiteral("OK"));
    m_okButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_okButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // Neither button checks the entry; only the spin box ranges limit it, so duplicate numbers
    // reach the caller.
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void DrawEntryDialog::setValues(const ManualEntryValues& values)
{
    const QDate date = platform::toQDate(values.date);
    // A date that converts to an invalid QDate shows 17 October 1985 instead.
    m_datePicker->setDate(date.isValid() ? date : QDate(1985, 10, 17));
    for (int i = 0; i < 6; ++i)
        m_edits[i]->setValue(values.numbers[i]);
    m_edits[6]->setValue(values.complementario);
    m_edits[7]->setValue(values.reintegro);
    for (int i = 0; i < 13; ++i)
        m_extraEdits[i]->setText(QString::fromStdString(values.extraDigits[i]));
}

ManualEntryValues DrawEntryDialog::values() const
{
    ManualEntryValues values;
    // Converts back with toDayNumber, the counterpart of toQDate in setValues. The extra digits
    // come back as the text typed, unchecked.
    values.date = platform::toDayNumber(m_datePicker->date());
    for (int i = 0; i < 6; ++i)
        values.numbers[i] = m_edits[i]->value();
    values.complementario = m_edits[6]->value();
    values.reintegro = m_edits[7]->value();
    for (int i = 0; i < 13; ++i)
        values.extraDigits[i] = m_extraEdits[i]->text().toStdString();
    return values;
}

} // namespace primitiva
