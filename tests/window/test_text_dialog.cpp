// "Text schreiben…": the dialog driven by its own controls and keys, what
// it puts onto the board as a pattern or as scrolling text, the preview on
// the board picture while it is open, the characters a font lacks, and the
// refusals: too long a text, a sequence that is full, no font at all.

#include "PictureHarness.h"
#include "pictures/TextDialog.h"
#include "TextOnBoard.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

namespace {

// Searches the fonts the program offers for an exact name match. When none matches, it returns a
// default-constructed BitmapFont, and SKIP_WITHOUT_FONT below takes its empty path to mean the
// font is not installed.
BitmapFont InstalledFont(const QString& name)
{
    for (const BitmapFont& font : AvailableBitmapFonts())
        if (font.name == name)
            return font;
    return {};
}

// These helpers find the dialog's controls by object name, so they depend on the names TextDialog
// gives its widgets.
QLineEdit* TextField(QWidget* dialog) { return Find<QLineEdit>(dialog, "TextField"); }
QComboBox* FontChoice(QWidget* dialog) { return Find<QComboBox>(dialog, "FontChoice"); }
QSpinBox* TopRow(QWidget* dialog) { return Find<QSpinBox>(dialog, "TopRow"); }

// The font picked from the combo box by keys, as a person would: Home, then
// Down until it shows.
void ChooseFont(QWidget* dialog, const QString& name)
{
    // Home puts the combo box on its first entry. Each Down then changes the current index as a
    // user's key would, so the dialog reacts to every font it passes. The loop runs at most
    // count() times, so a font that is not offered cannot make it spin forever.
    QComboBox* choice = FontChoice(dialog);
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Home);
    for (int i = 0; i < choice->count() && choice->currentText() != name; ++i)
        QTest::keyClick(choice, Qt::Key_Down);
    // qFatal aborts the whole test run, not just the current case, because a font that was
    // reported as installed but is not offered leaves nothing sensible to check.
    if (choice->currentText() != name)
        qFatal("the font %s is not offered", qPrintable(name));
}

// A spin box's value typed over.
void Type(QSpinBox* box, int value)
{
    // selectAll makes the typed digits replace the old value. Without it they would be added to
    // the digits already there, so typing 250 over 100 would not give 250.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

// Typed character by character, each as the key that gives it.
void TypeText(QWidget* field, const QString& text)
{
    // Each character travels in the event's text with Qt::Key_unknown as its key. The field
    // therefore inserts characters such as € or ü even though they have no key code of their own.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Alt+L, and the button's short press it shows before the click.
void PressAltL(QWidget* dialog)
{
    // Alt+L works through the button's shortcut, which shows the button pressed for a moment
    // before it clicks. The QPointer lets the wait end once the click has closed the dialog and
    // destroyed the button with it. Once the button is up again, the click has taken effect.
    const QPointer<QPushButton> button = Find<QPushButton>(dialog, "AsScrollingText");
    QTest::keyClick(dialog, Qt::Key_L, Qt::AltModifier);
    if (!QTest::qWaitFor([&button] { return button.isNull() || !button->isDown(); }))
        qFatal("the button stayed pressed");
}

// Pasted into the text field, as a long text would come.
void Paste(QWidget* dialog, const QString& text)
{
    // Pasting puts the whole text into the field in one edit, so a text thousands of characters
    // long changes the field once instead of once per keystroke.
    QApplication::clipboard()->setText(text);
    QLineEdit* field = TextField(dialog);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// The folder a font is copied into, under the name the program looks for.
bool CopiedFont(const QTemporaryDir& folder, const QString& file, const QString& name)
{
    // QFile::copy returns false when the source file does not exist or the target already exists.
    // The caller skips the test on false.
    return QFile::copy(QDir(BitmapFontFolder()).filePath(file), QDir(folder.path()).filePath(name));
}

// A way of closing the open dialog.
using Closing = std::function<void(QDialog* dialog)>;

} // namespace

// This registration lets a Closing value be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Closing)

#define SKIP_WITHOUT_FONT(font, name)                                                    \
    const BitmapFont font = InstalledFont(name);                                         \
    if (font.path.isEmpty())                                                             \
        QSKIP(qPrintable(QStringLiteral("The font %1 is not installed (xfonts-base)").arg(name)))

class TextDialogTest : public QObject {
    Q_OBJECT

private slots:
    // typedRow is the value typed into the 1-based row box, or 0 for none. topRow is the 0-based
    // board row the text is expected to start on. Typing 4 therefore expects row 3, and typing 9
    // expects row 8.
    void returnPutsTheTextOnThePattern_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("typedRow");  // 0: left as the font puts it
        QTest::addColumn<int>("topRow");    // from 0

        QTest::newRow("5x7, the face it starts with, centred") << "5x7" << 0 << CentredTopRow(7);
        QTest::newRow("4x6 centred") << "4x6" << 0 << CentredTopRow(6);
        QTest::newRow("6x10 from the top") << "6x10" << 0 << 0;
        QTest::newRow("5x8 on row 4") << "5x8" << 4 << 3;
        // A 9-row font starting on row 8 runs past the bottom of the board, so its lower rows are
        // cut off.
        QTest::newRow("6x9 on row 9, cut below") << "6x9" << 9 << 8;
    }

    void returnPutsTheTextOnThePattern()
    {
        QFETCH(QString, font);
        QFETCH(int, typedRow);
        QFETCH(int, topRow);
        // The macro declares installed and skips this data row when the font is missing.
        SKIP_WITHOUT_FONT(installed, font);
        PictureHarness harness;
        harness.Press(Qt::Key_T);
        auto* dialog = harness.Open<TextDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Text schreiben"));
        // 5x7 is already selected when the dialog opens, so only the other fonts have to be
        // chosen.
        if (font != QStringLiteral("5x7"))
            ChooseFont(dialog, font);
        QCOMPARE(FontChoice(dialog)->currentText(), font);
        if (typedRow != 0)
            Type(TopRow(dialog), typedRow);
        TextField(dialog)->setFocus();
        QTest::keyClicks(TextField(dialog), QStringLiteral("Hallo"));
        QTest::keyClick(TextField(dialog), Qt::Key_Return);

        // The expected pattern is built with RenderText and TextOnPattern. The check below makes
        // sure it is not empty, so the comparison after it cannot pass by matching two empty
        // patterns.
        const LedPattern expected = TextOnPattern(RenderText(installed, "Hallo").bitmap, topRow);
        QVERIFY(expected != LedPattern{});
        // Each entry in replaced pairs the step's name with the new pattern. Return must produce
        // exactly one such step and no insertion.
        QCOMPARE(harness.targets.replaced.size(), std::size_t{1});
        QCOMPARE(harness.targets.replaced[0].first, QStringLiteral("Text schreiben"));
        QVERIFY(harness.targets.replaced[0].second == expected);
        QVERIFY(harness.targets.inserted.empty());
        QVERIFY(!harness.targets.previewing);
        QVERIFY(harness.report.messages.isEmpty());
        QVERIFY(harness.NoDialogLeft());
    }

    // Alt+L: width + 12 frames after the current one, one step, each frame
    // showing the duration typed.
    void altLInsertsScrollingText()
    {
        SKIP_WITHOUT_FONT(installed, "5x7");
        PictureHarness harness;
        harness.Press(Qt::Key_T);
        auto* dialog = harness.Open<TextDialog>();
        QVERIFY(dialog);
        // The frame duration starts at 100 ms.
        QCOMPARE(Find<QSpinBox>(dialog, "ScrollDuration")->value(), 100);
        Type(Find<QSpinBox>(dialog, "ScrollDuration"), 250);
        TextField(dialog)->setFocus();
        QTest::keyClicks(TextField(dialog), QStringLiteral("Hallo"));
        PressAltL(dialog);

        const TextBitmap text = RenderText(installed, "Hallo").bitmap;
        QCOMPARE(harness.targets.inserted.size(), std::size_t{1});
        QCOMPARE(harness.targets.inserted[0].first, QStringLiteral("Laufschrift einfügen"));
        const std::vector<SequenceFrame>& frames = harness.targets.inserted[0].second;
        // A text 25 columns wide would give 37 frames: one per column plus 12.
        QCOMPARE(frames.size(), static_cast<std::size_t>(text.width + 12));
        // The frames must match ScrollingText for the rendered text, placed on the row that
        // centres a 7-row font, with 250 ms per frame.
        QVERIFY(frames == ScrollingText(text, CentredTopRow(7), 250));
        for (const SequenceFrame& frame : frames)
            QCOMPARE(frame.durationMs, 250);
        QVERIFY(harness.targets.replaced.empty());
        QVERIFY(!harness.targets.previewing);
        QVERIFY(harness.NoDialogLeft());
    }

    // However the dialog closes, the board picture shows the frame again,
    // once; only the two buttons that take the text change anything.
    void everyWayOfClosingEndsThePreview_data()
    {
        QTest::addColumn<Closing>("close");
        QTest::addColumn<bool>("changes");
        // The key goes to the text field, so Escape and Return pass through the dialog's own key
        // handling.
        const auto key = [](Qt::Key key) {
            return Closing([key](QDialog* dialog) { QTest::keyClick(TextField(dialog), key); });
        };
        QTest::newRow("Escape") << key(Qt::Key_Escape) << false;
        QTest::newRow("Abbrechen") << Closing([](QDialog* dialog) {
            QTest::mouseClick(Find<QPushButton>(dialog, "Cancel"), Qt::LeftButton);
        }) << false;
        // close() sends the same close event as the title bar's close button.
        QTest::newRow("the title bar's close") << Closing([](QDialog* dialog) { dialog->close(); }) << false;
        QTest::newRow("Return") << key(Qt::Key_Return) << true;
        // changes is true only for the two routes that take the text.
        QTest::newRow("Alt+L") << Closing(PressAltL) << true;
    }

    void everyWayOfClosingEndsThePreview()
    {
        QFETCH(Closing, close);
        QFETCH(bool, changes);
        SKIP_WITHOUT_FONT(installed, "5x7");
        PictureHarness harness;
        harness.Press(Qt::Key_T);
        auto* dialog = harness.Open<TextDialog>();
        QVERIFY(dialog);
        TextField(dialog)->setFocus();
        QTest::keyClicks(TextField(dialog), QStringLiteral("Ab"));
        // Typing starts the preview, and each edit adds a new pattern to previews.
        QVERIFY(harness.targets.previewing);
        QVERIFY(harness.targets.previews.back() == TextOnPattern(RenderText(installed, "Ab").bitmap, 1));
        QCOMPARE(harness.targets.previewEnds, 0);

        close(dialog);

        // previewEnds must be exactly 1, so a route that both accepts and closes must not end the
        // preview twice.
        QCOMPARE(harness.targets.previewEnds, 1);
        QVERIFY(!harness.targets.previewing);
        QCOMPARE(!harness.targets.ChangedNothing(), changes);
        QVERIFY(harness.NoDialogLeft());
    }

    // Text, font and row each show at once on the board picture.
    void previewFollowsEveryChange()
    {
        SKIP_WITHOUT_FONT(small, "4x6");
        SKIP_WITHOUT_FONT(medium, "5x7");
        PictureHarness harness;
        harness.Press(Qt::Key_T);
        auto* dialog = harness.Open<TextDialog>();
        QVERIFY(dialog);
        // The preview starts with an empty pattern before any text is typed.
        QVERIFY(harness.targets.previews.back() == LedPattern{});

        TextField(dialog)->setFocus();
        QTest::keyClicks(TextField(dialog), QStringLiteral("Ok"));
        QVERIFY(harness.targets.previews.back() == TextOnPattern(RenderText(medium, "Ok").bitmap, CentredTopRow(7)));
        ChooseFont(dialog, QStringLiteral("4x6"));
        QVERIFY(harness.targets.previews.back() == TextOnPattern(RenderText(small, "Ok").bitmap, CentredTopRow(6)));
        TopRow(dialog)->setFocus();
        // Up raises the row box by one, so the preview shows the text one board row lower.
        QTest::keyClick(TopRow(dialog), Qt::Key_Up);
        QVERIFY(harness.targets.previews.back() == TextOnPattern(RenderText(small, "Ok").bitmap, CentredTopRow(6) + 1));
        // keyClick delivers the event straight to the field even though the row box has focus.
        QTest::keyClick(TextField(dialog), Qt::Key_Backspace);
        QVERIFY(harness.targets.previews.back() == TextOnPattern(RenderText(small, "O").bitmap, CentredTopRow(6) + 1));
        // The preview alone never replaces or inserts anything.
        QVERIFY(harness.targets.ChangedNothing());
    }

    // The row centres each font's text until the user sets it, then stays.
    void rowFollowsTheFontUntilSet()
    {
        SKIP_WITHOUT_FONT(small, "4x6");
        SKIP_WITHOUT_FONT(large, "6x10");
        PictureHarness harness;
        harness.Press(Qt::Key_T);
        auto* dialog = harness.Open<TextDialog>();
        QVERIFY(dialog);
        ChooseFont(dialog, QStringLiteral("6x10"));
        // The box counts rows from 1, so value 1 means 6x10 is centred from board row 0.
        QCOMPARE(TopRow(dialog)->value(), 1);
        ChooseFont(dialog, QStringLiteral("4x6"));
        QCOMPARE(TopRow(dialog)->value(), CentredTopRow(6) + 1);
        // The box offers rows 1 to 10.
        QCOMPARE(TopRow(dialog)->minimum(), 1);
        QCOMPARE(TopRow(dialog)->maximum(), 10);
        TopRow(dialog)->setFocus();
        // Down sets the row by hand to CentredTopRow(6). Switching back to 6x10 must then keep
        // that value instead of centring again.
        QTest::keyClick(TopRow(dialog), Qt::Key_Down);
        ChooseFont(dialog, QStringLiteral("6x10"));
        QCOMPARE(TopRow(dialog)->value(), CentredTopRow(6));
    }

    // The fonts of ISO 8859-1 have no euro sign; Debian's Unicode faces
    // have one, so a Latin-1 face stands in for a font that lacks it.
    void namesTheCharactersTheFontLacks()
    {
        QTemporaryDir folder;
        // The Latin-1 face is copied under the name 5x7.pcf.gz so the program lists it as 5x7.
        if (!CopiedFont(folder, QStringLiteral("5x7-ISO8859-1.pcf.gz"), QStringLiteral("5x7.pcf.gz")))
            QSKIP("The font 5x7 for ISO 8859-1 is not installed (xfonts-base)");
        const std::vector<BitmapFont> fonts = AvailableBitmapFonts(folder.path());
        QCOMPARE(fonts.size(), std::size_t{1});
        // RenderText reports the euro sign as missing from this face.
        QCOMPARE(RenderText(fonts[0], "€").missing, std::vector<char32_t>{U'€'});

        PictureHarness harness(folder.path());
        harness.Press(Qt::Key_T);
        auto* dialog = harness.Open<TextDialog>();
        QVERIFY(dialog);
        auto* missing = Find<QLabel>(dialog, "MissingCharacters");
        TextField(dialog)->setFocus();
        // "5 " is fully drawn by the font, so the label stays hidden.
        TypeText(TextField(dialog), QStringLiteral("5 "));
        QVERIFY(missing->isHidden());
        TypeText(TextField(dialog), QStringLiteral("€ für Öl"));
        QVERIFY(missing->isVisible());
        // ü and Ö exist in Latin-1, so only € is named.
        QCOMPARE(missing->text(), QStringLiteral("Nicht in dieser Schrift: €"));
        // The label shows plain text, so whatever the user typed appears literally and is never
        // read as markup.
        QCOMPARE(missing->textFormat(), Qt::PlainText);
        // Eight backspaces remove "€ für Öl", which is exactly eight characters.
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(TextField(dialog), Qt::Key_Backspace);
        QCOMPARE(TextField(dialog)->text(), QStringLiteral("5 "));
        QVERIFY(missing->isHidden());
    }

    // Beyond 9 988 columns the frames would pass 10 000: refused, and the
    // dialog stays open so that the text can be shortened.
    void scrollingTextOfMoreThan9988ColumnsIsRefused_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<bool>("taken");
        // 4x6 draws each character 4 columns wide.
        QTest::newRow("9 988 columns, 10 000 frames") << 2497 << true;
        QTest::newRow("9 992 columns") << 2498 << false;
    }

    void scrollingTextOfMoreThan9988ColumnsIsRefused()
    {
        QFETCH(int, characters);
        QFETCH(bool, taken);
        SKIP_WITHOUT_FONT(installed, "4x6");
        PictureHarness harness;
        harness.Press(Qt::Key_T);
        auto* dialog = harness.Open<TextDialog>();
        QVERIFY(dialog);
        ChooseFont(dialog, QStringLiteral("4x6"));
        Paste(dialog, QString(characters, QLatin1Char('x')));
        // Rendered() confirms the width before Alt+L, so the outcome depends only on the column
        // count.
        QCOMPARE(dialog->Rendered().bitmap.width, characters * 4);
        PressAltL(dialog);

        if (taken) {
            QCOMPARE(harness.targets.inserted.size(), std::size_t{1});
            QCOMPARE(harness.targets.inserted[0].second.size(), std::size_t{10000});
            QVERIFY(harness.report.messages.isEmpty());
            QVERIFY(harness.NoDialogLeft());
        } else {
            QVERIFY(harness.targets.ChangedNothing());
            QCOMPARE(harness.report.messages,
                     QStringList{QStringLiteral("Der Text ist für eine Laufschrift zu lang: Er ist 9.992 Spalten "
                                                "breit, in eine Bildfolge von höchstens 10.000 Bildern passen "
                                                "9.988. Bitte den Text kürzen.")});
            // After the refusal the dialog and its preview stay, so the user can shorten the text.
            QVERIFY(dialog->isVisible());
            QVERIFY(harness.targets.previewing);
        }
    }

    // The sequence's own refusal (it is full) is reported; nothing changes.
    void refusedInsertionIsReported()
    {
        SKIP_WITHOUT_FONT(installed, "5x7");
        PictureHarness harness;
        // Setting insertRefusal makes the harness refuse the insertion with this text, as a full
        // sequence would. The test expects the dialog to report it word for word.
        harness.targets.insertRefusal = QStringLiteral("Eine Bildfolge hat höchstens 10 000 Bilder.");
        harness.Press(Qt::Key_T);
        auto* dialog = harness.Open<TextDialog>();
        QVERIFY(dialog);
        TextField(dialog)->setFocus();
        QTest::keyClicks(TextField(dialog), QStringLiteral("Hallo"));
        PressAltL(dialog);
        QCOMPARE(harness.report.messages, QStringList{harness.targets.insertRefusal});
        QVERIFY(harness.targets.ChangedNothing());
        QVERIFY(dialog->isVisible());
        // Escape still ends the preview exactly once, even after the refused insertion.
        QTest::keyClick(TextField(dialog), Qt::Key_Escape);
        QCOMPARE(harness.targets.previewEnds, 1);
        QVERIFY(harness.targets.ChangedNothing());
    }

    // An empty text has nothing to put on the board: Return does nothing.
    void emptyTextTakesNothing()
    {
        SKIP_WITHOUT_FONT(installed, "5x7");
        PictureHarness harness;
        harness.Press(Qt::Key_T);
        auto* dialog = harness.Open<TextDialog>();
        QVERIFY(dialog);
        // With no text, both buttons start disabled.
        QVERIFY(!Find<QPushButton>(dialog, "AsPattern")->isEnabled());
        QVERIFY(!Find<QPushButton>(dialog, "AsScrollingText")->isEnabled());
        // The Return key and Alt+L are also ignored. The button never goes down, so PressAltL's
        // wait ends at once.
        QTest::keyClick(TextField(dialog), Qt::Key_Return);
        PressAltL(dialog);
        QVERIFY(harness.targets.ChangedNothing());
        QVERIFY(dialog->isVisible());
    }

    void withoutFontsTheDialogDoesNotOpen()
    {
        QTemporaryDir empty;
        // The empty folder holds no fonts. Pressing T then only reports the missing package: no
        // dialog opens and no preview starts.
        PictureHarness harness(empty.path());
        harness.Press(Qt::Key_T);
        QCOMPARE(harness.report.messages,
                 QStringList{QStringLiteral("Keine Bitmap-Schrift gefunden. Bitte das Paket xfonts-base installieren.")});
        QVERIFY(harness.NoDialogLeft());
        QVERIFY(harness.targets.previews.empty());
    }
};

QTEST_MAIN(TextDialogTest)
#include "test_text_dialog.moc"
