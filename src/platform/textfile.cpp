#include "platform/textfile.h"

#include "common/error.h"

#include <QFile>
#include <QStringDecoder>

namespace primitiva {

namespace {

struct Bom {
    const char* bytes;
    qsizetype size;
    QStringConverter::Encoding encoding;
};

// UTF-32 LE must be tested before UTF-16 LE: its mark starts with the UTF-16 LE mark.
const Bom boms[] = {
    {"\x00\x00\xFE\xFF", 4, QStringConverter::Utf32BE}, // UTF-32 BE
    {"\xFF\xFE\x00\x00", 4, QStringConverter::Utf32LE}, // UTF-32 LE
    {"\xEF\xBB\xBF", 3, QStringConverter::Utf8},        // UTF-8
    {"\xFE\xFF", 2, QStringConverter::Utf16BE},         // UTF-16 BE
    {"\xFF\xFE", 2, QStringConverter::Utf16LE},         // UTF-16 LE
};

} // namespace

QString decodeText(const QByteArray& bytes)
{
    for (const Bom& bom : boms) {
        if (!bytes.startsWith(QByteArrayView(bom.bytes, bom.size)))
            continue;
        // The mark is cut off here; a second U+FEFF right after it is text and must stay.
        // Stateless: a sequence cut off at the end becomes U+FFFD instead of vanishing.
        QStringDecoder decoder(bom.encoding,
                               QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
        return decoder.decode(QByteArrayView(bytes).sliced(bom.size));
    }
    // Debian's Qt knows this code page only through ICU, by its name.
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        throw Error("Text files without a byte-order mark cannot be read: this system has no "
                    "Windows-1252 decoder.");
    return decoder.decode(bytes);
}

QString readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError((path + QStringLiteral(": ") + file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError((path + QStringLiteral(": ") + file.errorString()).toStdString());
    return decodeText(bytes);
}

std::string readTextFileUtf8(const QString& path)
{
    return readTextFile(path).toStdString();
}

} // namespace primitiva
