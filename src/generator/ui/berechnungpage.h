#pragma once

#include <QWidget>

#include <map>
#include <string>

class QCheckBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace primitiva {

struct GeneratorParams;

// The "Berechnung" page: the generator's parameters on four sub-pages, with buttons that
// show the statistics the parameters refer to.
class BerechnungPage : public QWidget {
    Q_OBJECT
public:
    explicit BerechnungPage(QWidget* parent = nullptr);

    QTabWidget* PageControl2;
    QWidget* Statistisch;
    QWidget* ScheinOptimierung;
    QWidget* Mathematisch;
    QWidget* Allgemein;

    // The parameter controls by their names ("CheckBox20", "Edit55").
    QCheckBox* checkBox(const char* name) const;
    QSpinBox* spinner(const char* editName) const;

    // Diagram buttons and labels.
    QToolButton* SpeedButton26; // number frequency
    QToolButton* SpeedButton22; // number overdue
    QToolButton* SpeedButton23; // pairs
    QToolButton* SpeedButton24; // triples
    QToolButton* SpeedButton25; // quadruples
    QToolButton* SpeedButton21; // pairs (Mathematisch)
    QToolButton* SpeedButton27; // triples (Mathematisch)
    QToolButton* SpeedButton28; // quadruples (Mathematisch)
    QToolButton* SpeedButton17; // row sums
    QToolButton* SpeedButton29; // primes per draw
    QToolButton* SpeedButton31; // even numbers per draw
    QToolButton* SpeedButton32; // odd numbers per draw
    QLabel* Label88;            // row sums
    QLabel* Label89;            // pairs
    QLabel* Label90;            // quadruples
    QLabel* Label91;            // triples

    // Parameters the controls show / set the controls to a record.
    GeneratorParams params(const GeneratorParams& base) const;
    void showParams(const GeneratorParams& params);

signals:
    void labelClicked(QLabel* label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<std::string, QCheckBox*> m_boxes;
    std::map<std::string, QSpinBox*> m_spinners; // by edit name
};

} // namespace primitiva
