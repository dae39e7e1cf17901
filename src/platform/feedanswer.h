#pragma once

#include "draws/resultsfeed.h"

#include <QByteArray>

#include <vector>

namespace primitiva::platform {

// The draws of a feed answer: a JSON array of objects with "fecha_sorteo", "combinacion" and
// optionally "escrutinio" (an array of objects with "tipo", "premio", "ganadores"); values may
// be strings or numbers. The service answers a range without draws with a JSON string ("No se
// ha encontrado ningún registro ..."): no draws. Throws FormatError for anything else (no
// JSON, another string, an object instead of an array, a draw without date or combination).
// Qt Core only, so that the fuzz harness runs this very function.
std::vector<FeedEntry> parseFeedAnswer(const QByteArray& body);

} // namespace primitiva::platform
