#pragma once

#include "common/ui/longoperation.h"
#include "stats/statistic.h"

#include <QWidget>

#include <map>
#include <string>

class QCheckBox;
class QLabel;
class QSpinBox;
class QTabWidget;

namespace primitiva {

struct GeneratorParams;
class SettingsModel;

// The "Berechnung" page: the generator's parameters on four sub-pages, with buttons that
// show the statistics the parameters refer to.
class GeneratorPage : public QWidget {
    Q_OBJECT
public:
    explicit GeneratorPage(QWidget* parent = nullptr);

    // Parameters the controls show / set the controls to a record.
    GeneratorParams params(const GeneratorParams& base) const;
    void showParams(const GeneratorParams& params);

    void setLongOperation(LongOperation running);
    // While uncoupled, every spinner takes any value of its own range (for loading stored
    // values in any order); coupling then holds each range's ends in order.
    void setRangesCoupled(bool coupled);
    // Binds the parameter controls to their stored values.
    void bindSettings(SettingsModel& settings);

signals:
    // The diagram buttons and the labels that name a statistic.
    void statisticRequested(StatisticKind kind, bool bringToFront);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The parameter controls by their names ("CheckBox20", "Edit55").
    QCheckBox* checkBox(const char* name) const;
    QSpinBox* spinner(const char* editName) const;
    void coupleRanges();
    bool m_rangesCoupled = true;
    QTabWidget* m_subPages;    // PageControl2
    QLabel* m_rowSumLabel;     // Label88
    QLabel* m_pairsLabel;      // Label89
    QLabel* m_quadruplesLabel; // Label90
    QLabel* m_triplesLabel;    // Label91
    std::map<std::string, QCheckBox*> m_boxes;
    std::map<std::string, QSpinBox*> m_spinners; // by edit name
};

} // namespace primitiva
