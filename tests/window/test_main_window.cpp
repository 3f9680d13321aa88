// The window with its menu bar: Form1 below the menus as it always was,
// every menu entry running its command, every command in a menu, the menus
// opened by the mouse and by their Alt keys, and the keys acting on the
// window right after each of its dialogs is closed.

#include "ActivateWindow.h"
#include "FakePatternDialog.h"
#include "FakePlayClock.h"
#include "FileBytes.h"
#include "form/Form1.h"
#include "form/MainWindow.h"
#include "grid/LedGrid.h"
#include "grid/LedToggle.h"
#include "look/Layout.h"
#include "actions/PatternCommands.h"
#include "PatternFileIn.h"
#include "PatternWith.h"
#include "RecordingReport.h"
#include "SequenceFile.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

namespace {

// The window as the program shows it, with a fake dialog, a recording
// report and a clock the test advances, driven through its named controls.
class MainDriver {
public:
    // These three are declared before window because the window is built with references to them,
    // and members are constructed in declaration order.
    FakePatternDialog dialog;
    RecordingReport report;
    FakePlayClock clock;
    MainWindow window{dialog, report, clock};
    // The driver's temporary folder; PathIn puts every file a test writes into it.
    QTemporaryDir folder;

    // The window is shown, waited on until it is exposed, then activated, so that clicks and keys
    // reach it.
    MainDriver()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
        Activate(window);
    }

    // Finds a child of the window by type and object name. A missing one stops the run with its
    // name.
    template <typename Control = QWidget>
    Control* Named(const QString& name) const
    {
        Control* control = window.findChild<Control*>(name);
        if (control == nullptr)
            qFatal("no control named %s", qPrintable(name));
        return control;
    }

    // Tests pass names without an extension where the program is to add one: "s" queued for saving
    // is found as "s.LED".
    QString PathIn(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    LedGrid* Grid() const { return Named<LedGrid>(QStringLiteral("LedGrid")); }
    LedToggle* Toggle(int led) const { return Named<LedToggle>(QStringLiteral("Check%1").arg(led)); }
    // The click goes to the grid at the centre of the toggle's place, so the grid's own mouse
    // handling finds the LED.
    void ClickLed(int led) const
    {
        QTest::mouseClick(Grid(), Qt::LeftButton, {}, Toggle(led)->Place().center());
    }
    // LED n is read into index n - 1.
    LedPattern Pattern() const
    {
        LedPattern pattern{};
        for (int led = 1; led <= LedCount; ++led)
            pattern[led - 1] = Toggle(led)->isChecked();
        return pattern;
    }

    // The frames in the sequence's strip; none while it was never shown.
    int Frames() const
    {
        // Looked up without stopping the run, since the strip exists only once the sequence has
        // been shown.
        const auto* strip = window.findChild<QListView*>(QStringLiteral("FrameStrip"));
        return strip == nullptr ? 0 : strip->model()->rowCount();
    }

    // Opens `menu` by a click on its title, as a person does.
    QMenu* OpenMenu(const QString& menu) const
    {
        // The click lands at the centre of the menu's title in the bar. Waiting until the popup is
        // exposed keeps the next click from reaching a menu that is not yet on screen.
        auto* opened = Named<QMenu>(menu);
        QMenuBar* bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(opened->menuAction()).center());
        if (!QTest::qWaitForWindowExposed(opened))
            qFatal("the menu %s did not open", qPrintable(menu));
        return opened;
    }

    // The entry named `entry` clicked in the menu `menu`, opened first.
    void Choose(const QString& menu, const QString& entry) const
    {
        QMenu* opened = OpenMenu(menu);
        QAction* chosen = nullptr;
        // Entries are matched by object name, not by their German text with its & marks; when
        // several match, the last one is used.
        for (QAction* action : opened->actions())
            if (action->objectName() == entry)
                chosen = action;
        if (chosen == nullptr)
            qFatal("no entry %s in the menu %s", qPrintable(entry), qPrintable(menu));
        // The entry is clicked at its centre inside the open popup.
        QTest::mouseClick(opened, Qt::LeftButton, {}, opened->actionGeometry(chosen).center());
    }

    // The window-modal dialog shown over the window, if any.
    static QWidget* OpenDialog() { return QApplication::activeModalWidget(); }
};

// What a menu entry is tried with, and what shows that it ran.
struct EntryCase {
    // Runs before the menu is opened, for example to queue a path for the fake dialog or to change
    // an LED.
    std::function<void(MainDriver&)> before;
    // Polled by qWaitFor until it holds.
    std::function<bool(MainDriver&)> ran;
};

// A dialog of the window: how a person opens it, what shows that it opened
// (a dialog on screen, or the fake file dialog asked), and how it is closed
// while on screen: by Escape, or by the button of that name.
struct DialogCase {
    std::function<void(MainDriver&)> open;
    std::function<bool(MainDriver&)> opened;
    // An empty name means the dialog is closed by Escape.
    QString closeButton;
};

// The dialog on screen over the window, modal or not.
QWidget* ShownDialog()
{
    // A modal dialog is taken first; otherwise the first visible top-level QDialog, for dialogs
    // shown without modality.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->isVisible() && qobject_cast<QDialog*>(shown) != nullptr)
            return shown;
    return nullptr;
}

// A key as a person presses it: to the control that has the keyboard.
void PressWhereFocused(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key goes to the control that has the keyboard now, whichever window that is in.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

// Lets both case structs travel through QTest's data columns.
Q_DECLARE_METATYPE(EntryCase)
Q_DECLARE_METATYPE(DialogCase)

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Form1 keeps its client area and caption; the menu bar stands above it,
    // the status line under it, and the window is as large as the three,
    // with no maximize button.
    void form1StandsBelowTheMenuBar()
    {
        MainDriver driver;
        auto* form = driver.Named<Form1>(QStringLiteral("Form1"));
        // The client area is converted from twips to pixels at the starting zoom.
        QCOMPARE(form->size(), ToPixels(ClientAreaTwips).size());
        QCOMPARE(driver.window.windowTitle(), QStringLiteral("Form1"));
        const QRect bar = driver.window.menuBar()->geometry();
        // The form sits directly under the menu bar with no gap, at the left edge.
        QCOMPARE(form->geometry().top(), bar.bottom() + 1);
        QCOMPARE(form->geometry().left(), 0);
        const QRect status = driver.window.statusBar()->geometry();
        // The status line sits directly under the form and is as wide as it.
        QCOMPARE(status.top(), form->geometry().bottom() + 1);
        QCOMPARE(status.width(), form->width());
        // The window's height is exactly the sum of the bar's, the form's and the status line's.
        QCOMPARE(driver.window.size(), QSize(form->width(), bar.height() + form->height() + status.height()));
        // Equal minimum and maximum sizes fix the window's size.
        QCOMPARE(driver.window.minimumSize(), driver.window.maximumSize());
        QVERIFY(!driver.window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(driver.window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    }

    void menusStandInTheirOrder()
    {
        MainDriver driver;
        QStringList titles;
        // Only visible menus count. The letter after each & is the Alt key that
        // menusOpenByTheirAltKeys presses.
        for (const QAction* menu : driver.window.menuBar()->actions())
            if (menu->isVisible())
                titles.append(menu->text());
        QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "&Zeichnen", "Bild&folge", "&Einfügen", "&Ansicht", "&Hilfe"}));
    }

    // Every command of the window is in a menu, as the same action that its
    // key and the context menu run; every key is shown beside its entry.
    void everyCommandIsInAMenu()
    {
        MainDriver driver;
        QList<QAction*> entries;
        // Every action in the menu bar is taken to carry a menu.
        for (const QAction* menu : driver.window.menuBar()->actions())
            entries += menu->menu()->actions();
        const QList<QAction*> commands = driver.Named<Form1>(QStringLiteral("Form1"))->actions();
        // At least 30 commands, so that an empty list cannot pass the loop below without checking
        // anything.
        QVERIFY(commands.size() >= 30);
        // The check compares QAction pointers, so each command must be the very same action in a
        // menu, not a copy with the same text.
        for (QAction* command : commands)
            QVERIFY2(entries.contains(command), qPrintable(command->text()));
        // A submenu ("Zuletzt geöffnet") holds files, not commands; Delete,
        // a frame's only where the frames are, is the one entry whose key is
        // not the whole window's.
        for (const QAction* entry : entries)
            QVERIFY2(entry->isSeparator() || entry->menu() != nullptr || commands.contains(entry)
                         || entry->objectName() == "DeleteFrame",
                     qPrintable(entry->text()));
    }

    // Each menu's object name, with the letter after & in its title.
    void menusOpenByTheirAltKeys_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("key");
        QTest::newRow("Datei") << "FileMenu" << int(Qt::Key_D);
        QTest::newRow("Bearbeiten") << "EditMenu" << int(Qt::Key_B);
        QTest::newRow("Zeichnen") << "DrawMenu" << int(Qt::Key_Z);
        QTest::newRow("Bildfolge") << "SequenceMenu" << int(Qt::Key_F);
        QTest::newRow("Einfügen") << "InsertMenu" << int(Qt::Key_E);
        QTest::newRow("Ansicht") << "ViewMenu" << int(Qt::Key_A);
        QTest::newRow("Hilfe") << "HelpMenu" << int(Qt::Key_H);
    }
    void menusOpenByTheirAltKeys()
    {
        QFETCH(QString, menu);
        QFETCH(int, key);
        MainDriver driver;
        // LED 30 is clicked so that the grid has the keyboard and the pattern is not empty.
        driver.ClickLed(30);
        // Alt plus the letter goes to the grid, where the keyboard is.
        QTest::keyClick(driver.Grid(), Qt::Key(key), Qt::AltModifier);
        auto* opened = driver.Named<QMenu>(menu);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        QTest::keyClick(opened, Qt::Key_Escape);
        QVERIFY(!opened->isVisible());
        // The keyboard stays with the window; the LED is untouched.
        QCOMPARE(driver.Pattern(), PatternWith({30}));
    }

    void eachEntryRunsItsCommand_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<EntryCase>("check");
        const auto nothing = [](MainDriver&) {};
        const auto dialogOpen = [](MainDriver&) { return MainDriver::OpenDialog() != nullptr; };

        // A pattern file with LEDs 3 and 50 is queued for the fake open dialog; the entry ran when
        // the toggles show that pattern.
        QTest::newRow("Öffnen…") << "FileMenu" << "Open" << EntryCase{
            [](MainDriver& driver) {
                driver.dialog.openPaths.enqueue(PatternFileIn(driver.folder, QStringLiteral("m.LED"), PatternWith({3, 50})));
            },
            [](MainDriver& driver) { return driver.Pattern() == PatternWith({3, 50}); }};
        // The name is queued without an extension, so the file with ".LED" added shows that the
        // save ran. The same holds for the next two rows, and for "Folge speichern…" with ".LEDS".
        QTest::newRow("Speichern") << "FileMenu" << "Save" << EntryCase{
            [](MainDriver& driver) { driver.dialog.savePaths.enqueue(driver.PathIn("s")); },
            [](MainDriver& driver) { return QFileInfo::exists(driver.PathIn("s.LED")); }};
        QTest::newRow("Speichern unter…") << "FileMenu" << "SaveAs" << EntryCase{
            [](MainDriver& driver) { driver.dialog.savePaths.enqueue(driver.PathIn("u")); },
            [](MainDriver& driver) { return QFileInfo::exists(driver.PathIn("u.LED")); }};
        QTest::newRow("Muster speichern…") << "FileMenu" << "SavePattern" << EntryCase{
            [](MainDriver& driver) { driver.dialog.savePaths.enqueue(driver.PathIn("m")); },
            [](MainDriver& driver) { return QFileInfo::exists(driver.PathIn("m.LED")); }};
        QTest::newRow("Folge speichern…") << "FileMenu" << "SaveSequence" << EntryCase{
            [](MainDriver& driver) { driver.dialog.sequenceSavePaths.enqueue(driver.PathIn("f")); },
            [](MainDriver& driver) { return QFileInfo::exists(driver.PathIn("f.LEDS")); }};
        // One pattern file is added as a frame after the frame already there, which makes two.
        QTest::newRow("Musterdateien als Bilder einfügen…") << "FileMenu" << "InsertPatternFiles" << EntryCase{
            [](MainDriver& driver) {
                driver.dialog.patternPathLists.enqueue(
                    {PatternFileIn(driver.folder, QStringLiteral("a.LED"), PatternWith({1}))});
            },
            [](MainDriver& driver) { return driver.Frames() == 2; }};
        // Nothing is queued; the fake dialog only counts that it was asked.
        QTest::newRow("Bild importieren… (Datei)") << "FileMenu" << "ImportPicture" << EntryCase{
            nothing, [](MainDriver& driver) { return driver.dialog.pictures.pictureDialogs == 1; }};
        // The program's first line is written for no LED lit. After LED 3 is clicked, writing must
        // replace that line with the grid's own line.
        QTest::newRow("In Programm schreiben…") << "FileMenu" << "WriteIntoProgram" << EntryCase{
            [](MainDriver& driver) {
                WriteBytes(driver.PathIn("p.bas"), "Leds(1) = 0\r\nWaitms 100\r\n");
                driver.ClickLed(3);
                driver.dialog.programPaths.enqueue(driver.PathIn("p.bas"));
            },
            [](MainDriver& driver) { return FileBytes(driver.PathIn("p.bas")).startsWith("Leds(1) = 4\r\n"); }};
        QTest::newRow("Als Bild speichern…") << "FileMenu" << "SavePicture" << EntryCase{nothing, dialogOpen};
        QTest::newRow("Folge als GIF speichern…") << "FileMenu" << "SaveAnimation" << EntryCase{nothing, dialogOpen};
        // Quitting hides the window.
        QTest::newRow("Beenden") << "FileMenu" << "Quit" << EntryCase{
            nothing, [](MainDriver& driver) { return !driver.window.isVisible(); }};

        // The undo takes back the click on LED 5, leaving every LED dark. The redo row undoes by
        // Ctrl+Z first and must bring LED 5 back.
        QTest::newRow("Rückgängig") << "EditMenu" << "Undo" << EntryCase{
            [](MainDriver& driver) { driver.ClickLed(5); },
            [](MainDriver& driver) { return driver.Pattern() == LedPattern{}; }};
        QTest::newRow("Wiederholen") << "EditMenu" << "Redo" << EntryCase{
            [](MainDriver& driver) {
                driver.ClickLed(5);
                QTest::keyClick(driver.Grid(), Qt::Key_Z, Qt::ControlModifier);
            },
            [](MainDriver& driver) { return driver.Pattern() == PatternWith({5}); }};
        // Each pattern command's name serves as both the row name and the entry's object name. The
        // expected pattern is the command's own edit applied to LED 15 alone, so a row needs no
        // knowledge of what each command does.
        for (const PatternCommand& command : PatternCommands) {
            const auto edit = command.edit;
            // edit is copied into the lambda because the loop variable ends with its iteration.
            QTest::newRow(command.name.data()) << "EditMenu" << QString::fromLatin1(command.name.data()) << EntryCase{
                [](MainDriver& driver) { driver.ClickLed(15); },
                [edit](MainDriver& driver) { return driver.Pattern() == edit(PatternWith({15})); }};
        }
        // The clipboard is cleared first, so only a fresh copy can match.
        QTest::newRow("Programmzeilen kopieren") << "EditMenu" << "CopyLines" << EntryCase{
            [](MainDriver& driver) {
                driver.ClickLed(15);
                QGuiApplication::clipboard()->clear();
            },
            [](MainDriver&) {
                // The second line is compared; value(1) gives an empty string when there are fewer
                // lines, so the row then fails without going out of range.
                return QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n")).value(1)
                       == QStringLiteral("Leds(2) = 16");
            }};
        QTest::newRow("Programmzeilen einfügen") << "EditMenu" << "PasteLines" << EntryCase{
            [](MainDriver&) { QGuiApplication::clipboard()->setText(QStringLiteral("Leds(1) = 2")); },
            [](MainDriver& driver) { return driver.Pattern() == PatternWith({2}); }};
        // The clipboard is cleared so that only a fresh copy can start this way.
        QTest::newRow("Programmzeilen der Folge kopieren") << "EditMenu" << "CopySequenceLines" << EntryCase{
            [](MainDriver&) { QGuiApplication::clipboard()->clear(); },
            [](MainDriver&) { return QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Leds(1) = 0")); }};

        // Showing the sequence creates the strip, holding the one frame there is.
        QTest::newRow("Bildfolge") << "SequenceMenu" << "ShowSequence" << EntryCase{
            nothing, [](MainDriver& driver) { return driver.Frames() == 1; }};
        // A frame is added first, so the sequence has two, and the window is activated again after
        // the menu. Play ran when its entry reads "Anhalten".
        QTest::newRow("Abspielen") << "SequenceMenu" << "Play" << EntryCase{
            [](MainDriver& driver) {
                driver.dialog.patternPathLists.enqueue(
                    {PatternFileIn(driver.folder, QStringLiteral("a.LED"), PatternWith({1}))});
                driver.Choose(QStringLiteral("FileMenu"), QStringLiteral("InsertPatternFiles"));
                Activate(driver.window);
            },
            [](MainDriver& driver) {
                return driver.Named<QAction>(QStringLiteral("Play"))->text() == QStringLiteral("Anhalten");
            }};
        // With LED 9 changed, a new sequence asks first; the fake dialog's preset answer discards,
        // and every LED is then dark.
        QTest::newRow("Neue Folge") << "SequenceMenu" << "NewSequence" << EntryCase{
            [](MainDriver& driver) {
                driver.ClickLed(9);
                // The changed LEDs are asked about first.
                driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Discard;
            },
            [](MainDriver& driver) { return driver.Pattern() == LedPattern{}; }};
        // A file of two frames, LED 4 and then LED 6. It is loaded when the strip holds two frames
        // and the toggles show the first.
        QTest::newRow("Folge laden…") << "SequenceMenu" << "LoadSequence" << EntryCase{
            [](MainDriver& driver) {
                Sequence sequence;
                sequence.frames = {SequenceFrame{PatternWith({4}), 100}, SequenceFrame{PatternWith({6}), 200}};
                const QString path = driver.PathIn("f.LEDS");
                WriteBytes(path, QByteArray::fromStdString(SequenceFileBytes(sequence)));
                driver.dialog.sequenceOpenPaths.enqueue(path);
            },
            [](MainDriver& driver) { return driver.Frames() == 2 && driver.Pattern() == PatternWith({4}); }};

        QTest::newRow("Text schreiben…") << "InsertMenu" << "WriteText" << EntryCase{nothing, dialogOpen};
        QTest::newRow("Bild importieren… (Einfügen)") << "InsertMenu" << "ImportPicture" << EntryCase{
            nothing, [](MainDriver& driver) { return driver.dialog.pictures.pictureDialogs == 1; }};

        // The window as large as its client area at the zoom and the menu
        // bar together.
        const auto atZoom = [](int percent) {
            // Each call returns a check for one percent; 150 gives 1.5 times the starting client
            // area.
            return [percent](MainDriver& driver) {
                const QSize form = ToPixels(ClientAreaTwips, percent / 100.0).size();
                return driver.Named<Form1>(QStringLiteral("Form1"))->size() == form &&
                       driver.window.size() == QSize(form.width(), driver.window.menuBar()->height() + form.height()
                                                                       + driver.window.statusBar()->height()) &&
                       driver.window.minimumSize() == driver.window.maximumSize();
            };
        };
        // Zooms to 200 first and activates the window again, so that zooming out and resetting
        // start away from the size they must reach.
        const auto zoomedTo200 = [](MainDriver& driver) {
            driver.Choose(QStringLiteral("ViewMenu"), QStringLiteral("Zoom200"));
            Activate(driver.window);
        };
        QTest::newRow("Vergrößern") << "ViewMenu" << "ZoomIn" << EntryCase{nothing, atZoom(150)};
        // From 200, one step out reaches 150.
        QTest::newRow("Verkleinern") << "ViewMenu" << "ZoomOut" << EntryCase{zoomedTo200, atZoom(150)};
        QTest::newRow("Originalgröße") << "ViewMenu" << "ZoomReset" << EntryCase{zoomedTo200, atZoom(100)};
        for (const int percent : {150, 200, 300})
            QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(percent)))
                << "ViewMenu" << QStringLiteral("Zoom%1").arg(percent) << EntryCase{nothing, atZoom(percent)};
        // 100 % is tried only after 200, since the window starts at 100 and the row would pass
        // without the entry having run.
        QTest::newRow("100 %") << "ViewMenu" << "Zoom100" << EntryCase{zoomedTo200, atZoom(100)};

        // The key list must be on screen with at least 20 entries.
        QTest::newRow("Tastenkürzel") << "HelpMenu" << "ShowKeys" << EntryCase{
            nothing, [](MainDriver& driver) {
                const auto* list = driver.window.findChild<QTreeWidget*>(QStringLiteral("KeyList"));
                return list != nullptr && list->isVisible() && list->topLevelItemCount() >= 20;
            }};
        // The about box is found by object name, and it must be visible with the expected text.
        QTest::newRow("Über Zelvan") << "HelpMenu" << "About" << EntryCase{
            nothing, [](MainDriver& driver) {
                const auto* box = driver.window.findChild<QMessageBox*>(QStringLiteral("AboutBox"));
                return box != nullptr && box->isVisible() && box->text().contains(QStringLiteral("Dravik-Platine"));
            }};
    }
    void eachEntryRunsItsCommand()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        QFETCH(EntryCase, check);
        MainDriver driver;
        check.before(driver);
        driver.Choose(menu, entry);
        // Polled because some commands act through events that run after the click.
        QVERIFY(QTest::qWaitFor([&] { return check.ran(driver); }));
        QVERIFY(driver.report.messages.isEmpty());
        // A modal dialog left open is closed, so it does not stay on screen past the row.
        if (QWidget* dialog = MainDriver::OpenDialog())
            dialog->close();
    }

    // Each dialog the window opens, opened by its menu entry or key and
    // closed again: the keys act on the window right after it, with the
    // keyboard wherever it is then, and it must be in the window. Ctrl+D
    // duplicates the frame, Ctrl+S then saves the sequence of two frames
    // through the sequence's dialog, and Ctrl+Z takes the new frame back.
    void keysActRightAfterEachDialog_data()
    {
        // Each row opens one dialog and says how it shows and how it is closed; the slot then
        // presses the same three keys in every row.
        QTest::addColumn<DialogCase>("dialog");
        const auto shown = [](MainDriver&) { return ShownDialog() != nullptr; };
        const auto choose = [](const char* menu, const char* entry) {
            return [menu, entry](MainDriver& driver) {
                driver.Choose(QString::fromLatin1(menu), QString::fromLatin1(entry));
            };
        };
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            return [key, modifiers](MainDriver&) { PressWhereFocused(key, modifiers); };
        };
        // An empty name, meaning: close by Escape.
        const QString escape;

        QTest::newRow("Text schreiben…") << DialogCase{choose("InsertMenu", "WriteText"), shown, escape};
        QTest::newRow("Text schreiben… (Abbrechen)") << DialogCase{press(Qt::Key_T, Qt::ControlModifier), shown,
                                                                    QStringLiteral("Cancel")};
        // The fake file dialog only counts this call and puts nothing on screen. ShownDialog then
        // stays null and the closing step is skipped; the same holds for the rows below that count
        // fake dialogs.
        QTest::newRow("Bild importieren…, Dateidialog abgebrochen") << DialogCase{
            choose("FileMenu", "ImportPicture"),
            [](MainDriver& driver) { return driver.dialog.pictures.pictureDialogs == 1; }, escape};
        // A white 24×20 PNG is queued as the picture chosen before Ctrl+Shift+I, so the dialog
        // that follows the file choice is the one tested.
        QTest::newRow("Bild importieren…, Bild gewählt") << DialogCase{
            [](MainDriver& driver) {
                QImage picture(24, 20, QImage::Format_RGB32);
                picture.fill(Qt::white);
                const QString path = driver.PathIn("bild.png");
                picture.save(path);
                driver.dialog.pictures.picturePaths.enqueue(path);
                PressWhereFocused(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
            },
            shown, escape};
        QTest::newRow("Exportieren…") << DialogCase{press(Qt::Key_E, Qt::ControlModifier), shown, escape};
        QTest::newRow("Exportieren… (Menü)") << DialogCase{choose("FileMenu", "Export"), shown, escape};
        QTest::newRow("Folge als GIF speichern…") << DialogCase{choose("FileMenu", "SaveAnimation"), shown, escape};
        QTest::newRow("Als Bild speichern…") << DialogCase{choose("FileMenu", "SavePicture"), shown,
                                                           QStringLiteral("Cancel")};
        QTest::newRow("Tastenkürzel") << DialogCase{press(Qt::Key_F1, Qt::NoModifier), shown, escape};
        QTest::newRow("Tastenkürzel (Menü)") << DialogCase{choose("HelpMenu", "ShowKeys"), shown, escape};
        QTest::newRow("Über Zelvan") << DialogCase{choose("HelpMenu", "About"), shown, escape};
        // The open queue is empty, so the fake open dialog is asked once and inserts nothing.
        QTest::newRow("Folge einfügen…") << DialogCase{
            choose("SequenceMenu", "InsertSequence"), [](MainDriver& driver) { return driver.dialog.openDialogs == 1; },
            escape};
        QTest::newRow("Bewegen…") << DialogCase{choose("SequenceMenu", "MoveMotion"), shown, escape};
        QTest::newRow("Bewegen… (Abbrechen)") << DialogCase{choose("SequenceMenu", "MoveMotion"), shown,
                                                            QStringLiteral("Cancel")};
        // With a changed LED, Ctrl+Q asks before closing; the window being still visible shows
        // that it did not close.
        QTest::newRow("Frage vor dem Schließen") << DialogCase{
            [](MainDriver& driver) {
                driver.ClickLed(9);
                PressWhereFocused(Qt::Key_Q, Qt::ControlModifier);
            },
            [](MainDriver& driver) { return driver.dialog.closeQuestions == 1 && driver.window.isVisible(); }, escape};
        // With a changed LED, a new sequence asks whether to replace the LEDs.
        QTest::newRow("Frage vor Neue Folge") << DialogCase{
            [](MainDriver& driver) {
                driver.ClickLed(9);
                driver.Choose(QStringLiteral("SequenceMenu"), QStringLiteral("NewSequence"));
            },
            [](MainDriver& driver) { return driver.dialog.replacingQuestions == 1; }, escape};
        // The save queue is empty, so the fake save dialog is asked and nothing is written; the
        // next row does the same with Ctrl+O.
        QTest::newRow("Speichern, Dialog abgebrochen") << DialogCase{
            press(Qt::Key_S, Qt::ControlModifier), [](MainDriver& driver) { return driver.dialog.saveDialogs == 1; },
            escape};
        QTest::newRow("Öffnen, Dialog abgebrochen") << DialogCase{
            press(Qt::Key_O, Qt::ControlModifier), [](MainDriver& driver) { return driver.dialog.openDialogs == 1; },
            escape};
    }
    void keysActRightAfterEachDialog()
    {
        QFETCH(DialogCase, dialog);
        MainDriver driver;
        // LED 30 makes the pattern non-empty and gives the grid the keyboard before the dialog.
        driver.ClickLed(30);
        dialog.open(driver);
        QVERIFY(QTest::qWaitFor([&] { return dialog.opened(driver); }));
        if (QWidget* shown = ShownDialog()) {
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            // Escape goes to the dialog's focused control when that control is inside the dialog,
            // and otherwise to the dialog itself.
            if (dialog.closeButton.isEmpty()) {
                QWidget* focused = QApplication::focusWidget();
                QTest::keyClick(shown->isAncestorOf(focused) ? focused : shown, Qt::Key_Escape);
            } else {
                auto* button = shown->findChild<QAbstractButton*>(dialog.closeButton);
                QVERIFY(button != nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
            }
            // Waits until no dialog, modal or not, is left.
            QVERIFY(QTest::qWaitFor([] { return ShownDialog() == nullptr; }));
        }
        // The next key comes once the window has handled what was pending.
        QCoreApplication::processEvents();
        QVERIFY(driver.report.messages.isEmpty());
        const LedPattern before = driver.Pattern();
        // Frames() is 0 while the strip was never shown, yet the sequence still holds one frame,
        // so the count starts at 1 then.
        const int frames = std::max(driver.Frames(), 1);

        QWidget* focused = QApplication::focusWidget();
        // Where the keyboard is, is noted now but checked only at the end, so that the three keys
        // are still tried and reported.
        const bool focusInWindow = focused != nullptr && driver.window.isAncestorOf(focused);
        const QString where = focused == nullptr ? QStringLiteral("no control has the keyboard")
                                                 : QStringLiteral("the keyboard is in %1 of %2")
                                                       .arg(focused->objectName(), focused->window()->objectName());
        // Where the keyboard is nowhere, the keys go to the window, so that
        // the rest is seen too; the row fails all the same.
        const auto press = [&driver](Qt::Key key) {
            QWidget* target = QApplication::focusWidget();
            QTest::keyClick(target != nullptr ? target : &driver.window, key, Qt::ControlModifier);
        };
        // Ctrl+D duplicates the current frame, giving one more frame; the toggles do not change,
        // since the copy is the same.
        press(Qt::Key_D);
        QVERIFY2(driver.Frames() == frames + 1, qPrintable(where));
        QCOMPARE(driver.Pattern(), before);

        // With at least two frames, Ctrl+S saves the sequence through the sequence dialog. The
        // emptied queue, and "folge.LEDS" read back with frames + 1 frames, show that it did.
        driver.dialog.sequenceSavePaths.enqueue(driver.PathIn("folge"));
        const int saveDialogs = driver.dialog.saveDialogs;
        press(Qt::Key_S);
        QCOMPARE(driver.dialog.saveDialogs, saveDialogs + 1);
        QVERIFY(driver.dialog.sequenceSavePaths.isEmpty());
        const SequenceReadOutcome saved = ReadSequenceFile(driver.PathIn("folge.LEDS"));
        QVERIFY(saved.ok);
        QCOMPARE(saved.sequence.frames.size(), std::size_t(frames + 1));

        // Ctrl+Z takes back only the duplicate: the frame count and the pattern are as before.
        press(Qt::Key_Z);
        QCOMPARE(driver.Frames(), frames);
        QCOMPARE(driver.Pattern(), before);
        QVERIFY(driver.report.messages.isEmpty());
        // The row fails here when the keyboard was not in the window after the dialog.
        QVERIFY2(focusInWindow, qPrintable(where));
    }

    // Ctrl+S saves what closing would save: the pattern while the sequence
    // is one frame of no file, the sequence once it is more, or came from a
    // sequence file; into that file, once there is one.
    void ctrlSSavesWhatClosingWould()
    {
        MainDriver driver;
        // One frame and no file, so Ctrl+S saves the pattern through the pattern save queue.
        // saveDialogs counts pattern and sequence saves together.
        driver.ClickLed(8);
        driver.dialog.savePaths.enqueue(driver.PathIn("muster"));
        QTest::keyClick(driver.Grid(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(driver.PathIn("muster.LED")));
        QCOMPARE(driver.dialog.saveDialogs, 1);

        // The saved pattern is added as a second frame, so the next Ctrl+S saves the sequence.
        driver.dialog.patternPathLists.enqueue({driver.PathIn("muster.LED")});
        driver.Choose(QStringLiteral("FileMenu"), QStringLiteral("InsertPatternFiles"));
        QCOMPARE(driver.Frames(), 2);
        Activate(driver.window);
        driver.dialog.sequenceSavePaths.enqueue(driver.PathIn("folge"));
        QTest::keyClick(driver.Grid(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(driver.PathIn("folge.LEDS")));
        QCOMPARE(driver.dialog.saveDialogs, 2);

        // One frame again, but it came from a sequence file.
        driver.Choose(QStringLiteral("SequenceMenu"), QStringLiteral("NewSequence"));
        // Opening "folge.LEDS" by Ctrl+O brings back its two frames.
        driver.dialog.openPaths.enqueue(driver.PathIn("folge.LEDS"));
        QTest::keyClick(driver.Grid(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(driver.Frames(), 2);
        Activate(driver.window);
        // LED 9 is added to frame 0, which already lit LED 8.
        driver.ClickLed(9);
        // Ctrl+S writes into the file it was opened from, so the dialog count stays at 2 and the
        // first frame reads back as {8, 9}.
        QTest::keyClick(driver.Grid(), Qt::Key_S, Qt::ControlModifier);
        // Into the sequence file it came from, with no dialog.
        QCOMPARE(driver.dialog.saveDialogs, 2);
        const SequenceReadOutcome back = ReadSequenceFile(driver.PathIn("folge.LEDS"));
        QVERIFY(back.ok);
        QCOMPARE(back.sequence.frames.front().pattern, PatternWith({8, 9}));
        driver.dialog.sequenceSavePaths.enqueue(driver.PathIn("zweite"));
        // Ctrl+Shift+S asks for a name again, and since what is open is a sequence, it is saved as
        // "zweite.LEDS" and not as "zweite.LED".
        QTest::keyClick(driver.Grid(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(driver.dialog.saveDialogs, 3);
        QVERIFY(QFileInfo::exists(driver.PathIn("zweite.LEDS")));
        QVERIFY(!QFileInfo::exists(driver.PathIn("zweite.LED")));
        QVERIFY(driver.report.messages.isEmpty());
    }

    // The close button asks as Form1 always asked, and the answer holds.
    void closingAsksFirst()
    {
        MainDriver driver;
        driver.ClickLed(15);
        // The fake answer Cancel makes close() return false after one question, and the window
        // stays.
        driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Cancel;
        QVERIFY(!driver.window.close());
        QCOMPARE(driver.dialog.closeQuestions, 1);
        QVERIFY(driver.window.isVisible());
        // With Discard, close() succeeds after a second question.
        driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Discard;
        QVERIFY(driver.window.close());
        QCOMPARE(driver.dialog.closeQuestions, 2);
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
