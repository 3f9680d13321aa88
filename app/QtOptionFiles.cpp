#include "QtOptionFiles.h"

#include "ExportBound.h"
#include "FileBytes.h"
#include "FileName.h"
#include "Gunzip.h"
#include "QtOptions.h"
#include "SvgReferences.h"

#include <QRegularExpression>

#include <cstring>

namespace {

// The style sheet without its comments and with each escape written as the
// character it stands for, as Qt's parser reads it: "\75rl(" is "url(".
QString PlainStyleSheet(const QString& sheet)
{
    static const QRegularExpression comments(QStringLiteral("/\\*.*?(\\*/|$)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression escape(QStringLiteral("\\\\([0-9a-fA-F]{1,6})\\s?|\\\\(.)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QString plain = QString(sheet).remove(comments);
    QString unescaped;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator found = escape.globalMatch(plain); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        unescaped += QStringView(plain).mid(at, match.capturedStart() - at);
        if (match.capturedLength(1) > 0)
            unescaped += QChar(static_cast<char16_t>(match.captured(1).toUInt(nullptr, 16) & 0xffff));
        else
            unescaped += match.captured(2);
        at = match.capturedEnd();
    }
    return unescaped.append(QStringView(plain).mid(at));
}

// Qt's style sheets load what their url() names (an image of a button, of
// a frame): a FIFO there would hold the start. Only Qt's own resources,
// which are inside the program, may be named.
QString StyleSheetFault(const QByteArray& bytes)
{
    static const QRegularExpression url(QStringLiteral("url\\s*\\(\\s*[\"']?\\s*(.?.?)"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QString sheet = PlainStyleSheet(QString::fromUtf8(bytes));
    bool outside = sheet.contains(QLatin1String("@import"), Qt::CaseInsensitive);
    for (QRegularExpressionMatchIterator found = url.globalMatch(sheet); found.hasNext() && !outside;)
        outside = found.next().captured(1) != QLatin1String(":/");
    if (!outside)
        return {};
    return QStringLiteral("Das Style Sheet verweist mit url() oder @import auf eine andere Datei; erlaubt sind "
                          "nur Ressourcen des Programms (:/…).");
}

// An icon may be an SVG, packed or not, which Qt's SVG reader draws with
// every file its <image> names.
QString IconFault(const QByteArray& bytes)
{
    const PictureWork untimed;
    QByteArray document = bytes;
    if (Gzipped(bytes)) {
        document.clear();
        if (Gunzipped(bytes, FileMaxBytes, untimed, document) == Unpacked::TooLarge)
            return QStringLiteral("Entpackt wäre sie größer als %1.")
                .arg(QString::fromStdString(SizeText(static_cast<std::size_t>(FileMaxBytes))));
    }
    return SvgReferencesOf(document, untimed) == SvgReferences::Outside ? SvgRefersOutsideReason() : QString();
}

// Empty for a regular file of at most FileMaxBytes that names no other
// file; else the reason.
QString FileFault(const QtOption& option, const QString& path)
{
    const ReadBytesOutcome read = ReadFileBytes(path);
    if (!read.ok)
        return read.reason;
    return std::strcmp(option.name, "stylesheet") == 0 ? StyleSheetFault(read.bytes) : IconFault(read.bytes);
}

} // namespace

QString QtOptionFilesFault(int argc, const char* const* argv)
{
    for (int at = 1; at + 1 < argc && std::strcmp(argv[at], "--") != 0; ++at) {
        const QtOption* option = QtOptionOf(argv[at]);
        if (option == nullptr || option->value == nullptr)
            continue;
        const QString path = FileNameFromNative(QByteArray(argv[++at]));
        if (!option->readsFile)
            continue;
        if (const QString fault = FileFault(*option, path); !fault.isEmpty())
            return QStringLiteral("Die Datei %1 zu -%2 wird nicht gelesen: %3")
                .arg(QuotedFileName(path), QLatin1String(option->name), fault);
    }
    return {};
}
