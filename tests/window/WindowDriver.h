#pragma once

#include "ActivateWindow.h"
#include "board/Indicator.h"
#include "FakePatternDialog.h"
#include "FakePlayClock.h"
#include "FileBytes.h"
#include "form/Form1.h"
#include "form/MainWindow.h"
#include "form/ProgramLinesPanel.h"
#include "grid/LedGrid.h"
#include "grid/LedToggle.h"
#include "PatternWith.h"
#include "RecordingReport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <initializer_list>
#include <string>

// The client area a control is placed in: Form1, below the menu bar, or
// the window of a control outside it.
inline const QWidget* ClientAreaOf(const QWidget* control)
{
    const QWidget* area = control;
    while (!area->isWindow() && qobject_cast<const Form1*>(area) == nullptr)
        area = area->parentWidget();
    return area;
}

// Where a control stands in its client area, whichever holder it sits in.
inline QRect GeometryInWindow(const QWidget* control)
{
    return {control->mapTo(ClientAreaOf(control), QPoint(0, 0)), control->size()};
}

// Where an indicator stands in Form1: its place on the board picture.
inline QRect GeometryInWindow(const Indicator* indicator)
{
    const auto* picture = static_cast<const QWidget*>(indicator->parent());
    return {picture->mapTo(ClientAreaOf(picture), indicator->Place().topLeft()), indicator->Place().size()};
}

// Where an LED's toggle stands in Form1: its place on the grid.
inline QRect GeometryInWindow(const LedToggle* toggle)
{
    const auto* grid = static_cast<const QWidget*>(toggle->parent());
    return {grid->mapTo(ClientAreaOf(grid), toggle->Place().topLeft()), toggle->Place().size()};
}

// The shown window with a fake dialog, a recording report and a clock the
// test advances, driven through its named controls as a person would drive
// it: `main` with its menu bar and dock, `window` the Form1 in it.
class WindowDriver {
public:
    FakePatternDialog dialog;
    RecordingReport report;
    FakePlayClock clock;
    MainWindow main{dialog, report, clock};
    Form1& window = main.Form();

    WindowDriver()
    {
        main.show();
        if (!QTest::qWaitForWindowExposed(&main))
            qFatal("the window was not shown");
    }

    template <typename Control = QWidget>
    Control* Named(const QString& name) const
    {
        Control* control = main.findChild<Control*>(name);
        if (control == nullptr)
            qFatal("no control named %s", qPrintable(name));
        return control;
    }

    QAbstractButton* Button(const QString& name) const { return Named<QAbstractButton>(name); }
    LedGrid* Grid() const { return Named<LedGrid>(QStringLiteral("LedGrid")); }
    LedToggle* Toggle(int led) const { return Named<LedToggle>(QStringLiteral("Check%1").arg(led)); }
    Indicator* Shape(int led) const { return Named<Indicator>(QStringLiteral("Shape%1").arg(led)); }
    // Where LED `led`'s toggle stands on the grid, and its centre.
    QRect LedRect(int led) const { return Toggle(led)->Place(); }
    QPoint LedCentre(int led) const { return LedRect(led).center(); }
    // The LED the keyboard is on, 0 while the grid does not have it.
    int FocusedLed() const { return QApplication::focusWidget() == Grid() ? Grid()->FocusedLed() : 0; }

    void Click(const QString& name) const { QTest::mouseClick(Button(name), Qt::LeftButton); }
    void ClickLed(int led) const { QTest::mouseClick(Grid(), Qt::LeftButton, {}, LedCentre(led)); }
    void Create() const { Click(QStringLiteral("Command1")); }
    void ShowOrHide() const { Click(QStringLiteral("Check121")); }
    void Clear() const { Click(QStringLiteral("Command2")); }
    void Save() const { Click(QStringLiteral("Command6")); }
    void Load() const { Click(QStringLiteral("Command7")); }

    ProgramLinesPanel* Text3() const { return Named<ProgramLinesPanel>(QStringLiteral("Text3")); }
    QString Text3Lines() const { return Text3()->Text(); }
    // The field that shows the lines, once the panel has been shown.
    QPlainTextEdit* Text3Field() const
    {
        QPlainTextEdit* field = Text3()->Field();
        if (field == nullptr)
            qFatal("the program lines were never shown");
        return field;
    }
    // The program-lines panel's text with CR LF between lines, as built.
    std::string PanelText() const
    {
        return Text3Lines().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
    }
    QString Label2() const { return Named<QLabel>(QStringLiteral("Label2"))->text(); }

    LedPattern Pattern() const
    {
        LedPattern pattern{};
        for (int led = 1; led <= LedCount; ++led)
            pattern[led - 1] = Toggle(led)->isChecked();
        return pattern;
    }

    // The colour on screen at the centre of a control, read from a grab of
    // the whole window.
    template <typename Control>
    QColor ColourAtCentre(const Control* control)
    {
        const QImage shot = window.grab().toImage();
        return shot.pixelColor(GeometryInWindow(control).center());
    }
    QColor ShapeColour(int led) { return ColourAtCentre(Shape(led)); }
};

// Something done to the window, as a row of a test's table.
using WindowStep = std::function<void(WindowDriver&)>;
Q_DECLARE_METATYPE(WindowStep)

// A control's tooltip as the tooltip shows it: rich text read as a document
// reads it, where Qt takes the tooltip for rich text.
inline QString ToolTipAsShown(const QWidget* control)
{
    const QString tip = control->toolTip();
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument shown;
    shown.setHtml(tip);
    return shown.toPlainText();
}

// What Text2 and Label2 show at start: on Windows "C:\LEDs\", elsewhere the
// folder the dialogs open, which in a test's home without a LEDs folder is
// the home itself.
inline QString StartFolderText()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\LEDs\\");
#else
    return QDir::toNativeSeparators(QDir::homePath());
#endif
}

