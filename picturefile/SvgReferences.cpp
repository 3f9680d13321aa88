/*
 * Decides whether an SVG document refers only to itself by walking it token by token with
 * QXmlStreamReader. Every attribute of every start element is checked. An href is judged by its
 * whole value, a style attribute as style text, and every other attribute for url(...). Text
 * inside <style> elements is checked as style text, and an xml-stylesheet instruction by its href
 * pseudo-attributes. The first reference outside ends the walk with Outside. A parse error makes
 * atEnd() true, so the result is Inside for what was read until then.
 */
#include "SvgReferences.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// How many parts of the document are looked at between two looks at the work.
constexpr int StepsBetweenLooks = 1024;

// Counts as inside when the reference is empty after trimming, a fragment such as "#g", or a data:
// URI in any letter case. So " DATA:image/png;..." passes and "pic.png" does not.
bool Inside(QStringView reference)
{
    reference = reference.trimmed();
    return reference.isEmpty() || reference.startsWith(u'#') ||
           reference.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

// Each url(...) of a style or an attribute, in quotes or not.
bool UrlsInside(QStringView text)
{
    // The three alternatives capture a double-quoted, a single-quoted or an unquoted value. Only
    // the one that matched has text, so the loop below checks all three; url( 'a.png' ) puts a.png
    // in group 2.
    static const QRegularExpression url(QStringLiteral("url\\s*\\(\\s*(?:\"([^\"]*)\"|'([^']*)'|([^)]*))"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (QRegularExpressionMatchIterator found = url.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        // An empty capture, as in url(""), is skipped; Inside would accept it anyway.
        for (int part = 1; part <= 3; ++part)
            if (match.capturedLength(part) > 0 && !Inside(match.capturedView(part)))
                return false;
    }
    return true;
}

bool StyleInside(QStringView text)
{
    // Any @import is refused, whatever it names.
    return !text.contains(QLatin1String("@import"), Qt::CaseInsensitive) && UrlsInside(text);
}

// The part of a name after its prefix: "href" of "xlink:href".
QStringView LocalName(QStringView name)
{
    // Without a colon lastIndexOf gives -1, and mid(0) keeps the whole name.
    return name.mid(name.lastIndexOf(u':') + 1);
}

// <?xml-stylesheet href="..."?>: its pseudo-attributes as an element's.
bool StyleSheetInstructionInside(QStringView data)
{
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    for (QRegularExpressionMatchIterator found = href.globalMatch(data); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        // Takes group 2 when group 1 is empty. href="" leaves both groups empty, which Inside
        // accepts.
        if (!Inside(match.capturedView(match.capturedLength(1) > 0 ? 1 : 2)))
            return false;
    }
    return true;
}

} // namespace

SvgReferences SvgReferencesOf(const QByteArray& document, const PictureWork& work)
{
    QXmlStreamReader xml(document);
    // As Qt's SVG reader takes it: prefixes as part of the names.
    xml.setNamespaceProcessing(false);
    int styles = 0;  // <style> elements open around the text
    for (int step = 0; !xml.atEnd(); ++step) {
        // Step 0 also checks, so work that is already stopped returns before any parsing.
        if (step % StepsBetweenLooks == 0 && work.Stopped())
            return SvgReferences::Stopped;
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // Because of LocalName, a prefixed "svg:style" also counts.
            if (LocalName(xml.qualifiedName()) == QLatin1String("style"))
                ++styles;
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                const QStringView name = LocalName(attribute.qualifiedName());
                if (name == QLatin1String("href") && !Inside(attribute.value()))
                    return SvgReferences::Outside;
                // Every attribute is scanned for url(, an href included. Only one named style is
                // checked for @import as well.
                if (!(name == QLatin1String("style") ? StyleInside(attribute.value()) : UrlsInside(attribute.value())))
                    return SvgReferences::Outside;
            }
            break;
        case QXmlStreamReader::EndElement:
            // The guard keeps the count at zero or above.
            if (LocalName(xml.qualifiedName()) == QLatin1String("style") && styles > 0)
                --styles;
            break;
        case QXmlStreamReader::Characters:
            // All text while any <style> is open is checked, including text of elements nested
            // inside it.
            if (styles > 0 && !StyleInside(xml.text()))
                return SvgReferences::Outside;
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (xml.processingInstructionTarget() == QLatin1String("xml-stylesheet") &&
                !StyleSheetInstructionInside(xml.processingInstructionData()))
                return SvgReferences::Outside;
            break;
        default:
            break;
        }
    }
    return SvgReferences::Inside;
}

// The sentence is in German, like the program's other texts for the user.
QString SvgRefersOutsideReason()
{
    return QStringLiteral("Es verweist auf eine andere Datei oder eine Adresse; ein SVG-Bild wird nur gelesen, "
                          "wenn es alles, was es zeigt, selbst enthält.");
}
