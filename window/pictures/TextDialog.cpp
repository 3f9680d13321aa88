/*
 * Renders a line of text in the chosen bitmap font and places it on the board. A change of text or
 * font renders again; any change then goes through ShowChange, which updates the missing-character
 * note, enables or disables the two take buttons and emits the placed pattern as a preview. The
 * take buttons only emit signals and never close the dialog, leaving that to the caller. The top
 * row follows the font's centred position until the user moves it.
 */
#include "pictures/TextDialog.h"

#include "TextOnBoard.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int DefaultScrollMs = 100;

// A character as the user can read it: itself, or its code when it shows
// nothing (a control character, a space of another width).
QString Readable(char32_t character)
{
    // A tab gives "U+0009" and a no-break space "U+00A0"; rightJustified only pads, so a code
    // above FFFF keeps all its digits, as "U+1F600".
    const QString text = QString::fromUcs4(&character, 1);
    if (QChar::isPrint(character) && !QChar::isSpace(character))
        return text;
    return QStringLiteral("U+") + QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString MissingText(const RenderedText& rendered)
{
    // A render failure shows its message as the note; with nothing missing the note is empty, and
    // ShowChange then hides it.
    if (!rendered.ok)
        return rendered.message;
    if (rendered.missing.empty())
        return {};
    QStringList characters;
    for (char32_t character : rendered.missing)
        characters.append(Readable(character));
    return QStringLiteral("Nicht in dieser Schrift: %1").arg(characters.join(QLatin1Char(' ')));
}

} // namespace

TextDialog::TextDialog(std::vector<BitmapFont> fonts, QWidget* parent) : QDialog(parent), fonts_(std::move(fonts))
{
    setWindowTitle(QStringLiteral("Text schreiben"));

    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("TextField"));

    font_ = new QComboBox(this);
    font_->setObjectName(QStringLiteral("FontChoice"));
    for (const BitmapFont& font : fonts_)
        font_->addItem(font.name);
    const int fiveBySeven = font_->findText(QStringLiteral("5x7"));
    // 5x7 is chosen when present, else the first font; this happens before the signals are
    // connected, so the constructor's own FontChosen call does the first render.
    font_->setCurrentIndex(fiveBySeven >= 0 ? fiveBySeven : 0);

    topRow_ = new QSpinBox(this);
    topRow_->setObjectName(QStringLiteral("TopRow"));
    topRow_->setRange(1, RowCount);

    duration_ = new QSpinBox(this);
    duration_->setObjectName(QStringLiteral("ScrollDuration"));
    // setValue clamps DefaultScrollMs into this range.
    duration_->setRange(FrameMinDurationMs, FrameMaxDurationMs);
    duration_->setSingleStep(10);
    duration_->setSuffix(QStringLiteral(" ms"));
    duration_->setValue(DefaultScrollMs);

    missing_ = new QLabel(this);
    missing_->setObjectName(QStringLiteral("MissingCharacters"));
    // The characters are the user's: shown as they are, never as markup.
    missing_->setTextFormat(Qt::PlainText);
    missing_->setWordWrap(true);
    missing_->hide();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Text:"), text_);
    form->addRow(QStringLiteral("&Schrift:"), font_);
    form->addRow(QStringLiteral("&Oberste Zeile:"), topRow_);
    form->addRow(QStringLiteral("&Dauer je Bild der Laufschrift:"), duration_);

    auto* buttons = new QDialogButtonBox(this);
    // The box's accepted and rejected signals are not connected, so no button closes the dialog by
    // its role; that is why Cancel is wired to reject below. Being the default, AsPattern takes
    // Return.
    asPattern_ = buttons->addButton(QStringLiteral("Als &Muster"), QDialogButtonBox::AcceptRole);
    asPattern_->setObjectName(QStringLiteral("AsPattern"));
    asScrollingText_ = buttons->addButton(QStringLiteral("Als &Laufschrift"), QDialogButtonBox::ActionRole);
    asScrollingText_->setObjectName(QStringLiteral("AsScrollingText"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    asPattern_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(missing_);
    layout->addWidget(buttons);

    connect(text_, &QLineEdit::textChanged, this, [this] {
        Render();
        ShowChange();
    });
    connect(font_, &QComboBox::currentIndexChanged, this, [this] {
        FontChosen();
        ShowChange();
    });
    connect(topRow_, &QSpinBox::valueChanged, this, [this] {
        // Any change by the user fixes the row; FontChosen blocks this signal when it moves the
        // row itself.
        rowSetByUser_ = true;
        ShowChange();
    });
    connect(duration_, &QSpinBox::valueChanged, this, &TextDialog::ShowChange);
    connect(asPattern_, &QPushButton::clicked, this, &TextDialog::PatternAsked);
    connect(asScrollingText_, &QPushButton::clicked, this, &TextDialog::ScrollingTextAsked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    FontChosen();
    ShowChange();
}

int TextDialog::TopRow() const
{
    // The spin box counts from 1, the board from 0: shown row 3 is board row 2.
    return topRow_->value() - 1;
}

int TextDialog::DurationMs() const
{
    return duration_->value();
}

LedPattern TextDialog::Placed() const
{
    // A failed render gives a default LedPattern, which the preview then shows.
    return rendered_.ok ? TextOnPattern(rendered_.bitmap, TopRow()) : LedPattern{};
}

void TextDialog::FontChosen()
{
    Render();
    if (!rowSetByUser_) {
        const QSignalBlocker quiet(topRow_);
        // CentredTopRow counts from 0, so 1 is added for the spin box; the blocker keeps
        // rowSetByUser_ false.
        topRow_->setValue(CentredTopRow(fonts_[static_cast<std::size_t>(font_->currentIndex())].height) + 1);
    }
}

void TextDialog::Render()
{
    // fonts_ is not empty, so currentIndex is a valid index here; the text goes to RenderText as
    // UTF-8 from toStdString.
    rendered_ = RenderText(fonts_[static_cast<std::size_t>(font_->currentIndex())], text_->text().toStdString());
}

void TextDialog::ShowChange()
{
    const QString missing = MissingText(rendered_);
    missing_->setText(missing);
    missing_->setVisible(!missing.isEmpty());
    // An empty text would only clear the board, which "Alle ausschalten" does.
    const bool takeable = rendered_.ok && rendered_.bitmap.width > 0;
    asPattern_->setEnabled(takeable);
    asScrollingText_->setEnabled(takeable);
    emit Previewed(Placed());
}
