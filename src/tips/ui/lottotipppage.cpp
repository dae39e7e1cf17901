#include "tips/ui/lottotipppage.h"

#include "draws/ui/drawstrip.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace primitiva {

LottotippPage::LottotippPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet1"));
    drawStrip = new DrawStrip(this);

    sheet = new QWidget(this);
    sheet->setObjectName(QStringLiteral("Panel2"));
    sheetLayout = new QGridLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    buttonLayout = new QHBoxLayout(Panel3);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(drawStrip);
    layout->addWidget(sheet, 1);
    layout->addWidget(Panel3);
}

} // namespace primitiva
