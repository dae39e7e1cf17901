/*
 * Builds the slip positioning window: a choice between two grid layouts and numbered text fields
 * for the field grid, the option places and the slip picture file. It moves their contents to and
 * from a SlipPositioning. The two static tables decide which numbered field goes under which
 * caption and column, while the fields themselves are created in number order. The print settings
 * dialog reads and sets the layout choice through slipLayout and setSlipLayout, and the print job
 * fills all fields through setPositioning.
 */
#include "printing/ui/slippositioningdialog.h"

#include "common/error.h"
#include "common/ui/controls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace primitiva {

namespace {

// A row of the window: its caption and the fields it shows ("Oben" first for a place).
struct FieldRow {
    const char* caption;
    // Field numbers count from 1, as the loops over SlipPositioning::kFields do.
    int first;
    int second; // 0: a single field
};

// The grid: H, W, L, K on their own; the option places as Oben/Links pairs.
constexpr FieldRow kGridRows[] = {
    {"Feldhöhe:", 1, 0},
    {"Feldweite:", 2, 0},
    {"Links-Korrektur:", 3, 0},
    {"Korrektur 2.Reihe:", 4, 0},
};
// Each pair names the field under "Oben" first and then the one under "Links", and the numbers are
// not in order. For example, "Super 6  Nein:" shows field 12 in the Oben column and 11 in the
// Links column.
constexpr FieldRow kPlaceRows[] = {
    {"Spiel 77  Ja:", 5, 6},    {"Spiel 77  Nein:", 7, 8},     {"Super 6 Ja:", 9, 10},
    {"Super 6  Nein:", 12, 11}, {"Glücksspirale Ja:", 16, 18}, {"Glücksspirale Nein:", 22, 20},
    {"Mittwoch:", 13, 15},      {"Samstag:", 17, 19},          {"Sa/Mi:", 21, 23},
};

} // namespace

SlipPositioningDialog::SlipPositioningDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Positionierung des Scheindruckes"));

    m_layoutGroup = new QGroupBox(QStringLiteral("Grundstuktur 6x2 oder 1x12"), this);
    m_layoutGroup->setObjectName(QStringLiteral("RadioGroup1"));
    auto* group = new QButtonGroup(m_layoutGroup);
    auto* radios = new QVBoxLayout(m_layoutGroup);
    const char* items[2] = {"Tipps in Blöcken mit Aufteilung 7x7", "Zahlen eines Tipps waagerechte 49x1"};
    for (int i = 0; i < 2; ++i) {
        m_layoutButtons[i] = new QRadioButton(QString::fromUtf8(items[i]), m_layoutGroup);
        // Button ids 0 and 1 match the layout indexes that slipLayout returns.
        group->addButton(m_layoutButtons[i], i);
        radios->addWidget(m_layoutButtons[i]);
    }

    const SlipPositioning defaults = SlipPositioning::defaults();
    // Field n is named Edit n, starts with the default text and sits at m_edits[n - 1]. Only the
    // picture field may grow wide.
    for (int n = 1; n <= SlipPositioning::kFields; ++n) {
        QLineEdit* field = ui::makeEdit(this, ("Edit" + std::to_string(n)).c_str(),
                                        QString::fromStdString(defaults.edit(n)));
        field->setMaximumWidth(n == kPictureField ? 16777215 : 60);
        m_edits[n - 1] = field;
    }

    // Captions are numbered in creation order: the four size rows get Label1 to Label4, Oben and
    // Links get Label5 and Label6, the nine place rows get Label7 to Label15, and the picture
    // caption gets Label16.
    int label = 0;
    const auto makeCaption = [&](const char* caption) {
        return ui::makeLabel(this, ("Label" + std::to_string(++label)).c_str(), QString::fromUtf8(caption));
    };

    // Grid sizes on the left, option places on the right.
    auto* sizes = new QGridLayout;
    int row = 0;
    for (const FieldRow& r : kGridRows) {
        sizes->addWidget(makeCaption(r.caption), row, 0);
        sizes->addWidget(edit(r.first), row, 1);
        ++row;
    }
    // An empty stretching row below the four size rows keeps them at the top while the taller
    // place column sets the height.
    sizes->setRowStretch(row, 1);

    auto* places = new QGridLayout;
    places->addWidget(makeCaption("Oben"), 0, 1, Qt::AlignHCenter);
    places->addWidget(makeCaption("Links"), 0, 2, Qt::AlignHCenter);
    row = 1;
    for (const FieldRow& r : kPlaceRows) {
        places->addWidget(makeCaption(r.caption), row, 0);
        places->addWidget(edit(r.first), row, 1);
        places->addWidget(edit(r.second), row, 2);
        ++row;
    }

    auto* columns = new QHBoxLayout;
    columns->addLayout(sizes);
    columns->addSpacing(16);
    columns->addLayout(places);

    auto* picture = new QHBoxLayout;
    picture->addWidget(makeCaption("Bilddatei des Scheines (jpg)"));
    picture->addWidget(edit(kPictureField), 1);

    m_okButton = ui::makeButton(this, "BitBtn1", QStringLiteral("OK"));
    m_okButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_okButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_layoutGroup);
    layout->addLayout(columns);
    layout->addLayout(picture);
    layout->addLayout(buttons);

    // Checks the default layout once all widgets exist.
    setSlipLayout(defaults.layout);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

int SlipPositioningDialog::slipLayout() const
{
    for (int i = 0; i < 2; ++i)
        if (m_layoutButtons[i]->isChecked())
            return i;
    // -1 when neither button is checked, as after setSlipLayout with an out-of-range index.
    return -1;
}

void SlipPositioningDialog::setSlipLayout(int layout)
{
    if (layout >= 0 && layout < 2) {
        m_layoutButtons[layout]->setChecked(true);
        return;
    }
    // An index the group does not have leaves no item chosen, as a radio group does.
    auto* group = m_layoutButtons[0]->group();
    group->setExclusive(false);
    for (QRadioButton* button : m_layoutButtons)
        button->setChecked(false);
    group->setExclusive(true);
}

SlipPositioning SlipPositioningDialog::positioning() const
{
    SlipPositioning fields;
    fields.layout = slipLayout();
    for (int n = 1; n <= SlipPositioning::kFields; ++n)
        fields.edit(n) = edit(n)->text().toStdString();
    return fields;
}

void SlipPositioningDialog::setPositioning(const SlipPositioning& fields)
{
    setSlipLayout(fields.layout);
    for (int n = 1; n <= SlipPositioning::kFields; ++n)
        edit(n)->setText(QString::fromStdString(fields.edit(n)));
}

void SlipPositioningDialog::loadSettings(const SettingMap& settings)
{
    try {
        // fromSettings runs before anything is set, so a throw leaves every field and the layout
        // unchanged rather than half loaded.
        setPositioning(SlipPositioning::fromSettings(settings));
    } catch (const Error&) {
        // Values that are missing or of another kind leave the window's own.
    }
}

void SlipPositioningDialog::saveSettings(SettingMap& settings) const
{
    positioning().toSettings(settings);
}

} // namespace primitiva
