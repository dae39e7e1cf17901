#include "printing/ui/printsettingsdialog.h"

#include "common/error.h"
#include "common/ui/controls.h"
#include "draws/drawfile.h"
#include "platform/userdialogs.h"
#include "printing/slippreset.h"
#include "printing/ui/slippositioningdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace primitiva {

namespace {

QSpinBox* makeSpinner(QWidget* parent, const char* name, int min, int max, int value)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(min, max);
    spin->setValue(value);
    return spin;
}

ExtraGame gameOf(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return ExtraGame::Checked;
    case Qt::PartiallyChecked:
        return ExtraGame::Grayed;
    default:
        return ExtraGame::Unchecked;
    }
}

void setGame(QCheckBox* box, ExtraGame game)
{
    box->setCheckState(game == ExtraGame::Checked  ? Qt::Checked
                       : game == ExtraGame::Grayed ? Qt::PartiallyChecked
                                                   : Qt::Unchecked);
}

} // namespace

PrintSettingsDialog::PrintSettingsDialog(platform::UserDialogs& dialogs, RandomSource& random,
                                         QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_random(random)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QString::fromUtf8("Druckeeinstellungen für den Lottoschein"));
    fontDialog = chooseCrossFont;

    // The presets in two columns of seven.
    RadioGroup1 = new QGroupBox(QStringLiteral("Auswahl der Landeslotterie "), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    m_presets = new QButtonGroup(RadioGroup1);
    auto* presetGrid = new QGridLayout(RadioGroup1);
    presetGrid->setVerticalSpacing(2);
    const auto& captions = slipPresetCaptions();
    for (int i = 0; i < kSlipPresetCount; ++i) {
        auto* button =
            new QRadioButton(QString::fromUtf8(captions[static_cast<std::size_t>(i)]), RadioGroup1);
        m_presets->addButton(button, i);
        presetButtons[static_cast<std::size_t>(i)] = button;
        presetGrid->addWidget(button, i % 7, i / 7);
    }

    Edit1 = makeSpinner(this, "Edit1", kMinOffset, kMaxOffset, 39);
    Edit2 = makeSpinner(this, "Edit2", kMinOffset, kMaxOffset, 47);
    anpassen = ui::makeButton(this, "anpassen", QStringLiteral("anpassen"));
    anpassen->setEnabled(false);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("A4"), QStringLiteral("A4 Quer"), QStringLiteral("A5 Quer"),
                         QStringLiteral("18x10,6")});
    ComboBox1->setCurrentIndex(0);
    SpeedButton1 = ui::makeSpeedButton(this, "SpeedButton1", QStringLiteral("Schriftart"));
    SpeedButton1->setAutoRaise(false);
    SpeedButton1->setMinimumWidth(100);

    CheckBox5 = ui::makeCheckBox(this, "CheckBox5", QStringLiteral("Schein zum Test mit anzeigen"), false);
    CheckBox1 = ui::makeCheckBox(this, "CheckBox1", QStringLiteral("Samstag"), false);
    CheckBox2 = ui::makeCheckBox(this, "CheckBox2", QStringLiteral("Mittwoch"), false);
    CheckBox3 = ui::makeCheckBox(this, "CheckBox3", QStringLiteral("Spiel 77"), false);
    CheckBox4 = ui::makeCheckBox(this, "CheckBox4", QStringLiteral("Super 6"), false);
    CheckBox6 = ui::makeCheckBox(this, "CheckBox6", QString::fromUtf8("Glücksspirale"), false);
    for (QCheckBox* box : {CheckBox3, CheckBox4, CheckBox6})
        box->setTristate(true);

    auto* slipNumberCaption = ui::makeLabel(this, "Label6", QStringLiteral("Losnummer:"));
    for (int i = 0; i < 7; ++i)
        digits[static_cast<std::size_t>(i)] =
            makeSpinner(this, ("Edit" + std::to_string(i + 3)).c_str(), 0, 9, 0);
    SpeedButton2 =
        ui::makeSpeedButton(this, "SpeedButton2", QString(),
                            QStringLiteral("Neu Losnummer welche noch nie gezogen wurde erzeugen"));
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    SpeedButton3 = ui::makeSpeedButton(this, "SpeedButton3", QString(),
                                       QStringLiteral("Suchen ob diese Losnr schon gezogen wurde"));
    SpeedButton3->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    for (QToolButton* button : {SpeedButton2, SpeedButton3})
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);

    Label3 = ui::makeLabel(this, "Label3", QStringLiteral("Kosten:"));
    Label4 = ui::makeLabel(this, "Label4", QString());
    ui::markAsData(Label4);
    QFont costFont = Label4->font();
    costFont.setBold(true);
    Label4->setFont(costFont);

    // Where the slip is handed in; one item, not shown, only kept.
    RadioGroup2 = new QGroupBox(QStringLiteral("Tippschein abgeben bei..."), this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    lottoland = new QRadioButton(QStringLiteral("Lottoland"), RadioGroup2);
    (new QVBoxLayout(RadioGroup2))->addWidget(lottoland);
    lottoland->setChecked(true);
    RadioGroup2->hide();

    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("Drucken"));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2->setDefault(true);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("Abbrechen"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    // Page: offsets, paper and font; then what is crossed; then the slip number.
    auto* page = new QGridLayout;
    page->addWidget(ui::makeLabel(this, "Label1", QStringLiteral("Oben:")), 0, 0);
    page->addWidget(Edit1, 0, 1);
    page->addWidget(ui::makeLabel(this, "Label2", QStringLiteral("Links")), 0, 2);
    page->addWidget(Edit2, 0, 3);
    page->addWidget(anpassen, 0, 4);
    page->addWidget(ui::makeLabel(this, "Label5", QStringLiteral("Papier:")), 1, 0);
    page->addWidget(ComboBox1, 1, 1, 1, 3);
    page->addWidget(SpeedButton1, 1, 4);
    page->setColumnStretch(5, 1);

    auto* boxes = new QGridLayout;
    boxes->addWidget(CheckBox1, 0, 0);
    boxes->addWidget(CheckBox2, 1, 0);
    boxes->addWidget(CheckBox3, 0, 1);
    boxes->addWidget(CheckBox4, 1, 1);
    boxes->addWidget(CheckBox6, 0, 2);
    boxes->addWidget(CheckBox5, 1, 2);
    boxes->setColumnStretch(3, 1);

    auto* slipNumber = new QHBoxLayout;
    slipNumber->setSpacing(2);
    slipNumber->addWidget(slipNumberCaption);
    for (QSpinBox* digit : digits)
        slipNumber->addWidget(digit);
    slipNumber->addWidget(SpeedButton2);
    slipNumber->addWidget(SpeedButton3);
    slipNumber->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label3);
    bottom->addWidget(Label4);
    bottom->addStretch(1);
    bottom->addWidget(BitBtn2);
    bottom->addWidget(BitBtn1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addLayout(page);
    layout->addLayout(boxes);
    layout->addLayout(slipNumber);
    layout->addWidget(RadioGroup2);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The digits and their buttons show only when the print job asks for them.
    m_slipNumberWidgets = {slipNumberCaption, SpeedButton2, SpeedButton3};
    setSlipNumberVisible(false);
    setCrossFont(m_font);
    updateCostLine();

    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox6})
        connect(box, &QCheckBox::stateChanged, this, &PrintSettingsDialog::updateCostLine);
    connect(m_presets, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            applyPreset();
    });
    connect(anpassen, &QPushButton::clicked, this, &PrintSettingsDialog::openPositioning);
    connect(SpeedButton1, &QToolButton::clicked, this, &PrintSettingsDialog::chooseFont);
    connect(SpeedButton2, &QToolButton::clicked, this, &PrintSettingsDialog::drawNewSlipNumber);
    connect(SpeedButton3, &QToolButton::clicked, this, &PrintSettingsDialog::lookUpSlipNumber);
    connect(digits[6], &QSpinBox::valueChanged, this, &PrintSettingsDialog::reintegroDigitChanged);
    connect(BitBtn2, &QPushButton::clicked, this, &PrintSettingsDialog::acceptPrint);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(Abort); });
}

int PrintSettingsDialog::preset() const
{
    return m_presets->checkedId();
}

void PrintSettingsDialog::setPreset(int preset)
{
    const QSignalBlocker blocker(m_presets);
    if (preset >= 0 && preset < kSlipPresetCount) {
        presetButtons[static_cast<std::size_t>(preset)]->setChecked(true);
        return;
    }
    m_presets->setExclusive(false);
    for (QRadioButton* button : presetButtons)
        button->setChecked(false);
    m_presets->setExclusive(true);
}

DrawDays PrintSettingsDialog::days() const
{
    return {CheckBox1->isChecked(), CheckBox2->isChecked()};
}

void PrintSettingsDialog::setDays(const DrawDays& days)
{
    CheckBox1->setChecked(days.samstag);
    CheckBox2->setChecked(days.mittwoch);
}

ExtraGames PrintSettingsDialog::games() const
{
    return {gameOf(CheckBox3), gameOf(CheckBox4), gameOf(CheckBox6)};
}

void PrintSettingsDialog::setGames(const ExtraGames& games)
{
    setGame(CheckBox3, games.spiel77);
    setGame(CheckBox4, games.super6);
    setGame(CheckBox6, games.glueck);
}

SlipDigits PrintSettingsDialog::slipDigits() const
{
    SlipDigits result{};
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = digits[i]->value();
    return result;
}

void PrintSettingsDialog::setSlipDigits(const SlipDigits& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        digits[i]->setValue(values[i]);
}

void PrintSettingsDialog::setCrossFont(const CrossFont& font)
{
    m_font = font;
    SpeedButton1->setFont(crossFontForScreen(font));
    QPalette palette = SpeedButton1->palette();
    palette.setColor(QPalette::ButtonText, crossFontColor(font.color));
    SpeedButton1->setPalette(palette);
}

void PrintSettingsDialog::setSlipNumberVisible(bool visible)
{
    for (QSpinBox* digit : digits)
        digit->setVisible(visible);
    for (QWidget* widget : m_slipNumberWidgets)
        widget->setVisible(visible);
}

SlipRequest PrintSettingsDialog::request() const
{
    SlipRequest request;
    request.preset = preset();
    request.top = Edit1->value();
    request.left = Edit2->value();
    if (m_slipPositioning)
        request.positioning = m_slipPositioning->positioning();
    request.days = days();
    request.games = games();
    request.paper = ComboBox1->currentIndex();
    request.showPicture = CheckBox5->isChecked();
    request.einPreis = m_oneDayFee;
    request.zweiPreis = m_bothDaysFee;
    return request;
}

void PrintSettingsDialog::loadSettings(const SettingMap& settings)
{
    // Each value on its own: one that is missing leaves its control as it is.
    const auto tryLoad = [](auto&& load) {
        try {
            load();
        } catch (const Error&) {
        }
    };
    tryLoad([&] { setCrossFont(crossFontFromSettings(settings)); });
    tryLoad([&] {
        const int paper = settingInt(settings, "DruckPapier");
        ComboBox1->setCurrentIndex(paper >= 0 && paper < ComboBox1->count() ? paper : -1);
    });
    tryLoad([&] {
        // A radio button alone in its group cannot be unchecked while it is exclusive.
        lottoland->setAutoExclusive(false);
        lottoland->setChecked(settingInt(settings, "TippAbgabe") == 0);
        lottoland->setAutoExclusive(true);
    });
}

void PrintSettingsDialog::saveSettings(SettingMap& settings) const
{
    crossFontToSettings(m_font, settings);
    settings["DruckPapier"] = ComboBox1->currentIndex();
    settings["TippAbgabe"] = lottoland->isChecked() ? 0 : -1;
}

void PrintSettingsDialog::setFees(double oneDay, double bothDays)
{
    m_oneDayFee = oneDay;
    m_bothDaysFee = bothDays;
}

void PrintSettingsDialog::updateCostLine()
{
    const double cost = slipCost(m_rowCount, games(), days(), m_oneDayFee, m_bothDaysFee);
    Label4->setText(QString::fromStdString(currencyText(cost)));
}

void PrintSettingsDialog::applyPreset()
{
    anpassen->setEnabled(false);
    const int chosen = preset();
    if (chosen < 0)
        return;
    const int layout = m_slipPositioning ? m_slipPositioning->slipLayout() : kBlockLayout;
    const PresetChoice choice = presetRule(chosen, Edit1->value(), Edit2->value(), layout);
    Edit1->setValue(choice.top);
    Edit2->setValue(choice.left);
    anpassen->setEnabled(choice.anpassen);
    if (m_slipPositioning)
        m_slipPositioning->setSlipLayout(choice.layout);
}

void PrintSettingsDialog::openPositioning()
{
    if (m_slipPositioning)
        m_slipPositioning->exec();
}

void PrintSettingsDialog::chooseFont()
{
    if (!fontDialog)
        return;
    if (const auto chosen = fontDialog(m_font, this))
        setCrossFont(*chosen);
}

void PrintSettingsDialog::drawNewSlipNumber()
{
    setSlipDigits(newSlipNumber(m_random, m_reintegroDigit));
}

void PrintSettingsDialog::lookUpSlipNumber()
{
    try {
        const DrawFile file(m_drawFile.toStdString());
        m_dialogs.information(QString::fromStdString(searchSlipNumber(file, slipDigits()).message));
    } catch (const std::exception& e) {
        m_dialogs.error(QString::fromUtf8(e.what()));
    }
}

void PrintSettingsDialog::reintegroDigitChanged()
{
    m_reintegroDigit = digits[6]->value();
}

void PrintSettingsDialog::acceptPrint()
{
    m_slipNumber = QString::fromStdString(slipNumberText(slipDigits()));
    done(Print);
}

void PrintSettingsDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is the abort button: only the close box leads on to the portal hand-over.
    if (event->key() == Qt::Key_Escape) {
        done(Abort);
        return;
    }
    QDialog::keyPressEvent(event);
}

std::optional<CrossFont> chooseCrossFont(const CrossFont& current, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    dialog.setWindowTitle(QStringLiteral("Schriftart"));
    auto* fonts = new QFontDialog(crossFontForScreen(current), &dialog);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts->setWindowFlags(Qt::Widget);

    QColor color = crossFontColor(current.color);
    auto* colorButton = new QPushButton(QStringLiteral("Farbe..."), &dialog);
    const auto showColor = [colorButton, &color] {
        QPixmap swatch(16, 16);
        swatch.fill(color);
        colorButton->setIcon(QIcon(swatch));
    };
    showColor();
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        const QColor chosen = QColorDialog::getColor(color, &dialog, QStringLiteral("Farbe"));
        if (chosen.isValid()) {
            color = chosen;
            showColor();
        }
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->addButton(colorButton, QDialogButtonBox::ActionRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An unchanged colour keeps its stored value, which may stand for a system colour.
    const int value = color == crossFontColor(current.color) ? current.color : colorValue(color);
    return crossFontOf(fonts->currentFont(), value);
}

} // namespace primitiva
