/*
 * Builds the "Berechnung" page as a tab widget with four sub-pages and keeps each sub-page in its
 * public member. The object names set here are the names the page and its tabs are found by.
 */
#include "generator/ui/berechnungpage.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace primitiva {

namespace {

// The page is parented to the tab widget and gets a vertical layout that holds only a stretch, so
// each sub-page stays empty.
QWidget* subPage(QTabWidget* tabs, const char* name, const QString& caption)
{
    auto* page = new QWidget(tabs);
    page->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(page);
    layout->addStretch(1);
    tabs->addTab(page, caption);
    return page;
}

} // namespace

BerechnungPage::BerechnungPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet2"));
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    Statistisch = subPage(PageControl2, "TabSheet6", QStringLiteral("Statistisch"));
    ScheinOptimierung = subPage(PageControl2, "TabSheet7", QStringLiteral("Schein Optimierung"));
    Mathematisch = subPage(PageControl2, "TabSheet8", QStringLiteral("Mathematisch"));
    Allgemein = subPage(PageControl2, "TabSheet9", QStringLiteral("Allgemein"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(PageControl2);
}

} // namespace primitiva
