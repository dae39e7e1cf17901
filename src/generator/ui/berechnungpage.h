#pragma once

#include <QWidget>

class QTabWidget;
class QVBoxLayout;

namespace primitiva {

// The "Berechnung" page: the generator's parameters on four sub-pages.
class BerechnungPage : public QWidget {
    Q_OBJECT
public:
    explicit BerechnungPage(QWidget* parent = nullptr);

    QTabWidget* PageControl2;
    QWidget* Statistisch;
    QWidget* ScheinOptimierung;
    QWidget* Mathematisch;
    QWidget* Allgemein;
};

} // namespace primitiva
