/*
 * Maps file names between the system's bytes and QString so that names not in UTF-8 survive the
 * round trip. Each byte that starts no valid UTF-8 character becomes a lone surrogate from U+DC80
 * to U+DCFF, and converting back turns each such surrogate into its byte again. The visible forms
 * convert back to bytes first, so VisibleText sees the original stray byte.
 */
#include "FileName.h"

#include "QuotedExcerpt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUtf8StringView>

#include <algorithm>

namespace {

constexpr char16_t FirstStrayByte = 0xDC80;
constexpr char16_t LastStrayByte = 0xDCFF;

// The bytes of a UTF-8 character that a lead byte announces.
qsizetype SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return lead >= 0xC0 ? 2 : 1;
}

bool IsStrayByte(const QString& name, qsizetype at)
{
    const char16_t unit = name.at(at).unicode();
    // A low surrogate right after a high one is half of a real character, not a kept byte.
    return unit >= FirstStrayByte && unit <= LastStrayByte && (at == 0 || !name.at(at - 1).isHighSurrogate());
}

// UTF-8, with each kept stray byte put back.
QByteArray Utf8WithStrayBytes(const QString& name)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (!IsStrayByte(name, at))
            continue;
        bytes += QStringView(name).sliced(runStart, at - runStart).toUtf8();
        // U+DCE4 gives 0xDCE4 - 0xDC80 + 0x80 = 0xE4.
        bytes += static_cast<char>(name.at(at).unicode() - FirstStrayByte + 0x80);
        runStart = at + 1;
    }
    return bytes + QStringView(name).sliced(runStart).toUtf8();
}

bool HoldsStrayBytes(const QString& name)
{
    for (qsizetype at = 0; at < name.size(); ++at)
        if (IsStrayByte(name, at))
            return true;
    return false;
}

} // namespace

QString FileNameFromNative(const QByteArray& bytes)
{
    // Valid UTF-8 goes to QFile::decodeName alone; only other names are walked byte by byte.
    if (QUtf8StringView(bytes).isValidUtf8())
        return QFile::decodeName(bytes);
    QString name;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // The length is clipped at the end of the bytes. For the bytes 61 E4 62, E4 announces
        // three bytes, but the slice E4 62 is not UTF-8. So E4 becomes U+DCE4, and reading goes on
        // one byte later, at 62.
        const qsizetype length = std::min(SequenceLength(lead), bytes.size() - at);
        const QByteArray character = bytes.sliced(at, length);
        if (lead >= 0x80 && !QUtf8StringView(character).isValidUtf8()) {
            name += QChar(static_cast<char16_t>(FirstStrayByte + lead - 0x80));
            ++at;
            continue;
        }
        name += QString::fromUtf8(character);
        at += length;
    }
    return name;
}

QByteArray NativeFileName(const QString& name)
{
    return HoldsStrayBytes(name) ? Utf8WithStrayBytes(name) : QFile::encodeName(name);
}

QString VisibleFileName(const QString& path)
{
    const QByteArray bytes = Utf8WithStrayBytes(QFileInfo(path).fileName());
    return QString::fromStdString(VisibleText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

QString VisiblePath(const QString& path)
{
    const QByteArray bytes = Utf8WithStrayBytes(QDir::toNativeSeparators(path));
    return QString::fromStdString(VisibleText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

QString QuotedFileName(const QString& path)
{
    return QStringLiteral("„") + VisiblePath(path) + QStringLiteral("“");
}
