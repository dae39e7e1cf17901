// The settings model and the controls bound to it: values travel both ways through the
// model, and what a control makes of a value is what the model keeps.

#include "common/error.h"
#include "common/ui/settingsmodel.h"
#include "platform/qtconvert.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTest>

using namespace primitiva;

class SettingsModelTest : public QObject {
    Q_OBJECT

private slots:
    void startsAtTheFirstStartDefaultsAndAnnouncesOnlyChanges()
    {
        SettingsModel model;
        QCOMPARE(model.values(), defaultSettings());
        QSignalSpy changed(&model, &SettingsModel::changed);
        model.setValue(setting::kSaturdays, true);     // the default
        model.setValue(setting::kTipCount, 8);         // the default
        QCOMPARE(changed.count(), 0);
        model.setValue(setting::kTipCount, 5);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.value(setting::kTipCount), 5);
        // A value of another kind is refused, not stored.
        QVERIFY_THROWS_EXCEPTION(Error, model.setValue(IntSetting{setting::kSlipNumber.name}, 3));
        QCOMPARE(model.value(setting::kSlipNumber), std::string());
    }

    void boundControlsAndTheModelFollowEachOther()
    {
        SettingsModel model;
        QCheckBox box;
        QSpinBox spinner;
        spinner.setRange(1, 12);
        QLineEdit edit;
        QDateEdit picker;
        picker.setMinimumDate(QDate(1985, 10, 17));
        model.bind(&box, setting::kThursdays);
        model.bind(&spinner, setting::kTipCount);
        model.bind(&edit, setting::kDrawServer);
        model.bind(&picker, setting::kStatisticsStart);
        // The controls show the model's values at once.
        QVERIFY(box.isChecked());
        QCOMPARE(spinner.value(), 8);
        QCOMPARE(picker.date(), QDate(2005, 4, 2));

        // From the controls to the model...
        box.setChecked(false);
        spinner.setValue(3);
        edit.setText(QStringLiteral("http://draws.example/"));
        picker.setDate(QDate(2001, 2, 3));
        QCOMPARE(model.value(setting::kThursdays), false);
        QCOMPARE(model.value(setting::kTipCount), 3);
        QCOMPARE(model.value(setting::kDrawServer), std::string("http://draws.example/"));
        QCOMPARE(model.value(setting::kStatisticsStart), platform::toDayNumber(QDate(2001, 2, 3)));

        // ...and back, as a settings load assigns them; a value outside the spinner's range
        // or the picker's becomes what the control shows.
        SettingMap loaded = model.values();
        setSettingValue(loaded, setting::kThursdays, true);
        setSettingValue(loaded, setting::kTipCount, 40);
        setSettingValue(loaded, setting::kDrawServer, std::string("http://other.example/"));
        setSettingValue(loaded, setting::kStatisticsStart, platform::toDayNumber(QDate(1970, 1, 1)));
        model.assign(loaded);
        QVERIFY(box.isChecked());
        QCOMPARE(spinner.value(), 12);
        QCOMPARE(model.value(setting::kTipCount), 12);
        QCOMPARE(edit.text(), QStringLiteral("http://other.example/"));
        QCOMPARE(picker.date(), QDate(1985, 10, 17));
        QCOMPARE(model.value(setting::kStatisticsStart), platform::toDayNumber(QDate(1985, 10, 17)));
    }

    // A field that corrects what is typed (as the tip fields do) leaves its corrected text in
    // the model, whatever order the slots run in.
    void aCorrectedFieldLeavesItsCorrectedTextInTheModel()
    {
        SettingsModel model;
        QLineEdit field;
        connect(&field, &QLineEdit::textChanged, &field, [&field](const QString& text) {
            if (text.startsWith(QLatin1Char('0')))
                field.setText(text.mid(1));
        });
        model.bind(&field, setting::tipField(1));
        field.setText(QStringLiteral("07"));
        QCOMPARE(field.text(), QStringLiteral("7"));
        QCOMPARE(model.value(setting::tipField(1)), std::string("7"));
    }
};

QTEST_MAIN(SettingsModelTest)
#include "settingsmodel_uitest.moc"
