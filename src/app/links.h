#pragma once

#include <QString>
#include <QStringList>

namespace primitiva::links {

// Web addresses the program offers. Kept in one place so that they can be reviewed at once.

// The product page, opened from the banner and named in the tip text.
inline const QString productPage = QStringLiteral("https://www.loteriasyapuestas.es/es/la-primitiva");

// Opened instead of a link label whose caption names the former partner site.
inline const QString partnerPage = QStringLiteral("https://www.loteriasyapuestas.es/es/resultados/primitiva");
inline const QString partnerMarker = QStringLiteral("devaruvo");

// The link labels of the "Internet-Optionen" page: object name and caption (the address).
struct LinkLabel {
    const char* name;
    QString caption;
};
inline const LinkLabel linkLabels[] = {
    {"Label52", QStringLiteral("https://www.loteriasyapuestas.es/es/resultados/primitiva")},
    {"Label54", QStringLiteral("https://www.loteriasyapuestas.es/es/la-primitiva")},
    {"Label56", QStringLiteral("https://www.loteriasyapuestas.es/es/la-primitiva/sorteos")},
    {"Label1", QStringLiteral("https://es.wikipedia.org/wiki/La_Primitiva")},
    {"Label2", QStringLiteral("https://www.loteriasyapuestas.es/es/juego-responsable")},
    {"Label3", QStringLiteral("https://www.jugarbien.es/")},
    {"Label4", QStringLiteral("https://www.ordenacionjuego.es/")},
    {"Label77", QStringLiteral("https://www.loteriasyapuestas.es/")},
};

} // namespace primitiva::links
