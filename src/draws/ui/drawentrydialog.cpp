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

    DateTimePicker1 = ui::makeDatePicker(this, "DateTimePicker1");
    DateTimePicker1->setMinimumDate(QDate(1, 1, 1));
    auto* grid = new QGridLayout;
    grid->addWidget(ui::makeLabel(this, "Label1", QStringLiteral("Datum:")), 0, 0);
    grid->addWidget(DateTimePicker1, 0, 1, 1, 3);
    auto* numbers = new QHBoxLayout;
    for (int i = 0; i < 8; ++i) {
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        spin->setRange(i == 7 ? 0 : 1, i == 7 ? 9 : 49);
        spin->setValue(i == 7 ? 9 : 49);
        edits[i] = spin;
    }
    for (int i = 0; i < 6; ++i)
        numbers->addWidget(edits[i]);
    numbers->addWidget(ui::makeLabel(this, "Label2", QStringLiteral("Z:")));
    numbers->addWidget(edits[6]);
    numbers->addWidget(ui::makeLabel(this, "Label3", QStringLiteral("S:")));
    numbers->addWidget(edits[7]);
    grid->addWidget(ui::makeLabel(this, "Label4", QStringLiteral("Zahlen:")), 1, 0);
    grid->addLayout(numbers, 1, 1, 1, 3);
    // The German extra games' digits are kept with the record but not shown.
    for (int i = 0; i < 13; ++i) {
        const QString name = i < 7 ? QStringLiteral("S77_%1").arg(i + 1) : QStringLiteral("SS_%1").arg(i - 6);
        extra[i] = ui::makeEdit(this, name.toLatin1().constData(), QStringLiteral("1"));
        extra[i]->setProperty(ui::kNotTranslated, true);
        extra[i]->hide();
    }

    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("Abbrechen"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("OK"));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
}

void DrawEntryDialog::setValues(const ManualEntryValues& values)
{
    const QDate date = platform::toQDate(values.date);
    DateTimePicker1->setDate(date.isValid() ? date : QDate(1985, 10, 17));
    for (int i = 0; i < 6; ++i)
        edits[i]->setValue(values.numbers[i]);
    edits[6]->setValue(values.complementario);
    edits[7]->setValue(values.reintegro);
    for (int i = 0; i < 13; ++i)
        extra[i]->setText(QString::fromStdString(values.extraDigits[i]));
}

ManualEntryValues DrawEntryDialog::values() const
{
    ManualEntryValues values;
    values.date = platform::toDayNumber(DateTimePicker1->date());
    for (int i = 0; i < 6; ++i)
        values.numbers[i] = edits[i]->value();
    values.complementario = edits[6]->value();
    values.reintegro = edits[7]->value();
    for (int i = 0; i < 13; ++i)
        values.extraDigits[i] = extra[i]->text().toStdString();
    return values;
}

} // namespace primitiva
