/*
 * Builds and runs the print settings dialog: preset radio buttons, top and left offsets, paper,
 * cross font, day and extra-game boxes, seven slip-number digits and a cost line. The print job
 * fills it through the setters, the user edits it, and request() gathers its state for the layout.
 * The dialog ends with Print, Abort or QDialog::Rejected. The preset rule, the adjust button and
 * request() work on an optional positioning window, with fallbacks when none is set. Changes of
 * the day and game boxes reprice the cost line, while the row count and fees are read only on the
 * next updateCostLine.
 */
#include "printing/ui/printsettingsdialog.h"

#include "common/messages.h"
#include "common/messagetext.h"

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

// Maps the three check states onto ExtraGame. The grayed state is reachable because the three game
// boxes are tristate.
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
    // The program's own font dialog is the default; setFontDialog replaces it.
    m_fontDialog = chooseCrossFont;

    // The presets in two columns of seven.
    m_presetGroup = new QGroupBox(QStringLiteral("Auswahl der Landeslotterie "), this);
    m_presetGroup->setObjectName(QStringLiteral("RadioGroup1"));
    m_presets = new QButtonGroup(m_presetGroup);
    auto* presetGrid = new QGridLayout(m_presetGroup);
    presetGrid->setVerticalSpacing(2);
    const auto& captions = slipPresetCaptions();
    // The button id equals the preset index, which preset() and setPreset rely on. Buttons fill
    // column by column, so preset 9 goes to row 2, column 1.
    for (int i = 0; i < kSlipPresetCount; ++i) {
        auto* button =
            new QRadioButton(QString::fromUtf8(captions[static_cast<std::size_t>(i)]), m_presetGroup);
        m_presets->addButton(button, i);
        m_presetButtons[static_cast<std::size_t>(i)] = button;
        presetGrid->addWidget(button, i % 7, i / 7);
    }

    // The offsets start at 39 and 47, inside kMinOffset to kMaxOffset, until a preset or the job
    // sets them.
    m_topOffset = makeSpinner(this, "Edit1", kMinOffset, kMaxOffset, 39);
    m_leftOffset = makeSpinner(this, "Edit2", kMinOffset, kMaxOffset, 47);
    m_adjustButton = ui::makeButton(this, "anpassen", QStringLiteral("anpassen"));
    // Enabled only by applyPreset, when the rule allows adjusting.
    m_adjustButton->setEnabled(false);

    m_paperBox = new QComboBox(this);
    m_paperBox->setObjectName(QStringLiteral("ComboBox1"));
    m_paperBox->addItems({QStringLiteral("A4"), QStringLiteral("A4 Quer"), QStringLiteral("A5 Quer"),
                          QStringLiteral("18x10,6")});
    m_paperBox->setCurrentIndex(0);
    m_fontButton = ui::makeFlatButton(this, "SpeedButton1", QStringLiteral("Schriftart"));
    m_fontButton->setAutoRaise(false);
    m_fontButton->setMinimumWidth(100);

    m_testPictureBox =
        ui::makeCheckBox(this, "CheckBox5", QStringLiteral("Schein zum Test mit anzeigen"), false);
    m_saturdayBox = ui::makeCheckBox(this, "CheckBox1", QStringLiteral("Samstag"), false);
    m_wednesdayBox = ui::makeCheckBox(this, "CheckBox2", QStringLiteral("Mittwoch"), false);
    m_spiel77Box = ui::makeCheckBox(this, "CheckBox3", QStringLiteral("Spiel 77"), false);
    m_super6Box = ui::makeCheckBox(this, "CheckBox4", QStringLiteral("Super 6"), false);
    m_gluecksspiraleBox = ui::makeCheckBox(this, "CheckBox6", QString::fromUtf8("Glücksspirale"), false);
    // Tristate, so the grayed ExtraGame value can be shown and picked.
    for (QCheckBox* box : {m_spiel77Box, m_super6Box, m_gluecksspiraleBox})
        box->setTristate(true);

    auto* slipNumberCaption = ui::makeLabel(this, "Label6", QStringLiteral("Losnummer:"));
    // The digits are named Edit3 to Edit9, after Edit1 and Edit2 of the offsets. Digit index 6 is
    // Edit9, the seventh.
    for (int i = 0; i < 7; ++i)
        m_digits[static_cast<std::size_t>(i)] =
            makeSpinner(this, ("Edit" + std::to_string(i + 3)).c_str(), 0, 9, 0);
    m_newSlipNumberButton =
        ui::makeFlatButton(this, "SpeedButton2", QString(),
                            QStringLiteral("Neu Losnummer welche noch nie gezogen wurde erzeugen"));
    m_newSlipNumberButton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_searchSlipNumberButton = ui::makeFlatButton(
        this, "SpeedButton3", QString(), QStringLiteral("Suchen ob diese Losnr schon gezogen wurde"));
    m_searchSlipNumberButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    for (QToolButton* button : {m_newSlipNumberButton, m_searchSlipNumberButton})
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);

    m_costCaption = ui::makeLabel(this, "Label3", QStringLiteral("Kosten:"));
    m_costLine = ui::makeLabel(this, "Label4", QString());
    ui::markAsData(m_costLine);
    QFont costFont = m_costLine->font();
    costFont.setBold(true);
    m_costLine->setFont(costFont);

    // Where the slip is handed in; one item, not shown, only kept.
    m_portalGroup = new QGroupBox(QStringLiteral("Tippschein abgeben bei..."), this);
    m_portalGroup->setObjectName(QStringLiteral("RadioGroup2"));
    m_portalButton = new QRadioButton(QStringLiteral("Lottoland"), m_portalGroup);
    (new QVBoxLayout(m_portalGroup))->addWidget(m_portalButton);
    // Checked by default, so saveSettings writes 0 unless loadSettings unchecks it.
    m_portalButton->setChecked(true);
    m_portalGroup->hide();

    m_printButton = ui::makeButton(this, "BitBtn2", QStringLiteral("Drucken"));
    m_printButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // Default button, so Enter in the dialog presses "Drucken".
    m_printButton->setDefault(true);
    m_abortButton = ui::makeButton(this, "BitBtn1", QStringLiteral("Abbrechen"));
    m_abortButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    // Page: offsets, paper and font; then what is crossed; then the slip number.
    auto* page = new QGridLayout;
    page->addWidget(ui::makeLabel(this, "Label1", QStringLiteral("Oben:")), 0, 0);
    page->addWidget(m_topOffset, 0, 1);
    page->addWidget(ui::makeLabel(this, "Label2", QStringLiteral("Links")), 0, 2);
    page->addWidget(m_leftOffset, 0, 3);
    page->addWidget(m_adjustButton, 0, 4);
    page->addWidget(ui::makeLabel(this, "Label5", QStringLiteral("Papier:")), 1, 0);
    page->addWidget(m_paperBox, 1, 1, 1, 3);
    page->addWidget(m_fontButton, 1, 4);
    page->setColumnStretch(5, 1);

    auto* boxes = new QGridLayout;
    boxes->addWidget(m_saturdayBox, 0, 0);
    boxes->addWidget(m_wednesdayBox, 1, 0);
    boxes->addWidget(m_spiel77Box, 0, 1);
    boxes->addWidget(m_super6Box, 1, 1);
    boxes->addWidget(m_gluecksspiraleBox, 0, 2);
    boxes->addWidget(m_testPictureBox, 1, 2);
    boxes->setColumnStretch(3, 1);

    auto* slipNumber = new QHBoxLayout;
    slipNumber->setSpacing(2);
    slipNumber->addWidget(slipNumberCaption);
    for (QSpinBox* digit : m_digits)
        slipNumber->addWidget(digit);
    slipNumber->addWidget(m_newSlipNumberButton);
    slipNumber->addWidget(m_searchSlipNumberButton);
    slipNumber->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_costCaption);
    bottom->addWidget(m_costLine);
    bottom->addStretch(1);
    bottom->addWidget(m_printButton);
    bottom->addWidget(m_abortButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_presetGroup);
    layout->addLayout(page);
    layout->addLayout(boxes);
    layout->addLayout(slipNumber);
    layout->addWidget(m_portalGroup);
    layout->addLayout(bottom);
    // SetFixedSize keeps the window at its layout's size, also when the slip-number row is shown
    // or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The m_digits and their buttons show only when the print job asks for them.
    m_slipNumberWidgets = {slipNumberCaption, m_newSlipNumberButton, m_searchSlipNumberButton};
    setSlipNumberVisible(false);
    // setCrossFont styles the font button with the default CrossFont. updateCostLine fills the
    // line for zero rows and the default fees.
    setCrossFont(m_font);
    updateCostLine();

    // Only the boxes reprice on change; the row count and fees need an explicit updateCostLine.
    for (QCheckBox* box : {m_saturdayBox, m_wednesdayBox, m_spiel77Box, m_super6Box, m_gluecksspiraleBox})
        connect(box, &QCheckBox::stateChanged, this, &PrintSettingsDialog::updateCostLine);
    // idToggled fires for the unchecked button too; only the newly checked one runs the rule.
    connect(m_presets, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            applyPreset();
    });
    connect(m_adjustButton, &QPushButton::clicked, this, &PrintSettingsDialog::openPositioning);
    connect(m_fontButton, &QToolButton::clicked, this, &PrintSettingsDialog::chooseFont);
    connect(m_newSlipNumberButton, &QToolButton::clicked, this, &PrintSettingsDialog::drawNewSlipNumber);
    connect(m_searchSlipNumberButton, &QToolButton::clicked, this, &PrintSettingsDialog::lookUpSlipNumber);
    // Any change of the seventh digit, by hand or through setSlipDigits, updates the stored digit
    // that drawNewSlipNumber passes on.
    connect(m_digits[6], &QSpinBox::valueChanged, this, &PrintSettingsDialog::reintegroDigitChanged);
    connect(m_printButton, &QPushButton::clicked, this, &PrintSettingsDialog::acceptPrint);
    // The abort button ends with Abort, not QDialog::Rejected, so the job does not go on to the
    // hand-over.
    connect(m_abortButton, &QPushButton::clicked, this, [this] { done(Abort); });
}

int PrintSettingsDialog::preset() const
{
    return m_presets->checkedId();
}

void PrintSettingsDialog::setPreset(int preset)
{
    // The blocker keeps idToggled from running applyPreset; the caller runs the rule when it needs
    // it.
    const QSignalBlocker blocker(m_presets);
    if (preset >= 0 && preset < kSlipPresetCount) {
        m_presetButtons[static_cast<std::size_t>(preset)]->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all are cleared. A preset out of range, such as -1, leaves none chosen.
    m_presets->setExclusive(false);
    for (QRadioButton* button : m_presetButtons)
        button->setChecked(false);
    m_presets->setExclusive(true);
}

DrawDays PrintSettingsDialog::days() const
{
    return {m_saturdayBox->isChecked(), m_wednesdayBox->isChecked()};
}

void PrintSettingsDialog::setDays(const DrawDays& days)
{
    m_saturdayBox->setChecked(days.saturday);
    m_wednesdayBox->setChecked(days.wednesday);
}

ExtraGames PrintSettingsDialog::games() const
{
    return {gameOf(m_spiel77Box), gameOf(m_super6Box), gameOf(m_gluecksspiraleBox)};
}

void PrintSettingsDialog::setGames(const ExtraGames& games)
{
    setGame(m_spiel77Box, games.spiel77);
    setGame(m_super6Box, games.super6);
    setGame(m_gluecksspiraleBox, games.gluecksspirale);
}

SlipDigits PrintSettingsDialog::slipDigits() const
{
    SlipDigits result{};
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = m_digits[i]->value();
    return result;
}

// Each value goes through setValue, so a value outside 0 to 9 is clamped by the spinner.
void PrintSettingsDialog::setSlipDigits(const SlipDigits& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        m_digits[i]->setValue(values[i]);
}

void PrintSettingsDialog::setCrossFont(const CrossFont& font)
{
    m_font = font;
    // The button shows the font as it looks on screen, with its colour as the text colour, as a
    // sample of the cross font.
    m_fontButton->setFont(crossFontForScreen(font));
    QPalette palette = m_fontButton->palette();
    palette.setColor(QPalette::ButtonText, crossFontColor(font.color));
    m_fontButton->setPalette(palette);
}

void PrintSettingsDialog::setSlipNumberVisible(bool visible)
{
    for (QSpinBox* digit : m_digits)
        digit->setVisible(visible);
    for (QWidget* widget : m_slipNumberWidgets)
        widget->setVisible(visible);
}

SlipRequest PrintSettingsDialog::request() const
{
    SlipRequest request;
    request.preset = preset();
    request.top = m_topOffset->value();
    request.left = m_leftOffset->value();
    // Without a positioning window the request keeps SlipRequest's default positioning.
    if (m_slipPositioning)
        request.positioning = m_slipPositioning->positioning();
    request.days = days();
    request.games = games();
    request.paper = m_paperBox->currentIndex();
    request.showPicture = m_testPictureBox->isChecked();
    // The fees are those given to setFees, or the defaults if it was never called.
    request.oneDayFee = m_oneDayFee;
    request.bothDaysFee = m_bothDaysFee;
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
        // An index outside the combo box's items, e.g. 4 with four papers, gives -1 and leaves no
        // paper chosen.
        m_paperBox->setCurrentIndex(paper >= 0 && paper < m_paperBox->count() ? paper : -1);
    });
    tryLoad([&] {
        // A radio button alone in its group cannot be unchecked while it is exclusive.
        m_portalButton->setAutoExclusive(false);
        m_portalButton->setChecked(settingInt(settings, "TippAbgabe") == 0);
        m_portalButton->setAutoExclusive(true);
    });
}

void PrintSettingsDialog::saveSettings(SettingMap& settings) const
{
    crossFontToSettings(m_font, settings);
    settings["DruckPapier"] = m_paperBox->currentIndex();
    // 0 means the portal button is checked and -1 that it is not, matching what loadSettings
    // reads.
    settings["TippAbgabe"] = m_portalButton->isChecked() ? 0 : -1;
}

void PrintSettingsDialog::setFees(double oneDay, double bothDays)
{
    // Stored only; the cost line shows them after the next updateCostLine.
    m_oneDayFee = oneDay;
    m_bothDaysFee = bothDays;
}

void PrintSettingsDialog::updateCostLine()
{
    // slipCost takes the row count, the checked games and days, and the two fees; currencyText
    // formats the sum.
    const double cost = slipCost(m_rowCount, games(), days(), m_oneDayFee, m_bothDaysFee);
    m_costLine->setText(QString::fromStdString(currencyText(cost)));
}

void PrintSettingsDialog::applyPreset()
{
    // Disabled first, so it stays off when no preset is chosen.
    m_adjustButton->setEnabled(false);
    const int chosen = preset();
    if (chosen < 0)
        return;
    // The rule gets the current offsets and layout, or the block layout when there is no
    // positioning window. It gives back the offsets, whether adjusting is allowed, and the layout
    // to set.
    const int layout = m_slipPositioning ? m_slipPositioning->slipLayout() : kBlockLayout;
    const PresetChoice choice = presetRule(chosen, m_topOffset->value(), m_leftOffset->value(), layout);
    m_topOffset->setValue(choice.top);
    m_leftOffset->setValue(choice.left);
    m_adjustButton->setEnabled(choice.adjustable);
    if (m_slipPositioning)
        m_slipPositioning->setSlipLayout(choice.layout);
}

void PrintSettingsDialog::openPositioning()
{
    // Does nothing without a positioning window. Changes made there reach the print through
    // request().
    if (m_slipPositioning)
        m_slipPositioning->exec();
}

void PrintSettingsDialog::chooseFont()
{
    if (!m_fontDialog)
        return;
    // A cancelled dialog gives nothing and leaves the font as it was.
    if (const auto chosen = m_fontDialog(m_font, this))
        setCrossFont(*chosen);
}

void PrintSettingsDialog::drawNewSlipNumber()
{
    // newSlipNumber gets the random source and the stored reintegro digit, and the seven digits it
    // returns replace the spinners.
    setSlipDigits(newSlipNumber(m_random, m_reintegroDigit));
}

void PrintSettingsDialog::lookUpSlipNumber()
{
    try {
        // The draw file is opened anew on each search. A failure to open or read it is shown as an
        // error, and the search result as information.
        const DrawFile file(m_drawFile.toStdString());
        m_dialogs.information(QString::fromStdString(searchSlipNumber(file, slipDigits()).message));
    } catch (const std::exception& e) {
        m_dialogs.error(QString::fromUtf8(e.what()));
    }
}

void PrintSettingsDialog::reintegroDigitChanged()
{
    m_reintegroDigit = m_digits[6]->value();
}

void PrintSettingsDialog::acceptPrint()
{
    // Composed before done(), so the job, which reads slipNumber() after exec returns, gets the
    // digits as they stood at "Drucken".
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
    dialog.setWindowTitle(QString::fromStdString(messageText(Msg::FontTitle)));
    // The font dialog is embedded as a plain widget without its own buttons. This dialog's OK and
    // Cancel decide the result, and a colour button can sit beside them.
    auto* fonts = new QFontDialog(crossFontForScreen(current), &dialog);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts->setWindowFlags(Qt::Widget);

    QColor color = crossFontColor(current.color);
    auto* colorButton = new QPushButton(QString::fromStdString(messageText(Msg::ColorButtonCaption)), &dialog);
    // The lambdas refer to color on the stack. They run only inside dialog.exec() below, while
    // color exists.
    const auto showColor = [colorButton, &color] {
        QPixmap swatch(16, 16);
        swatch.fill(color);
        colorButton->setIcon(QIcon(swatch));
    };
    showColor();
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        const QColor chosen = QColorDialog::getColor(color, &dialog, QString::fromStdString(messageText(Msg::ColorTitle)));
        // An invalid colour means the colour dialog was cancelled; the previous colour stays.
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
    // crossFontOf joins the embedded dialog's current font with the colour value.
    return crossFontOf(fonts->currentFont(), value);
}

} // namespace primitiva
