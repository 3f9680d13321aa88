// Makes the README's pictures of the window: a heart lit on the board, its
// program lines created and shown.
//
//   zelvan_screenshot <picture.png> [scale factor]

#include "FailureReport.h"
#include "Form1.h"
#include "PatternDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>

#include <array>
#include <cstdio>
#include <string_view>

namespace {

class NoDialog : public PatternDialog {
public:
    QString ChooseSavePath(const QString&, const QString&) override { return {}; }
    QString ChooseOpenPath(const QString&) override { return {}; }
    bool ConfirmReplace(const QString&) override { return false; }
    CloseAnswer AskSaveBeforeClosing() override { return CloseAnswer::Discard; }
};

class NoReport : public FailureReport {
public:
    void ReportFailure(const QString&) override {}
};

// Rows top to bottom, columns left to right, as on the board.
constexpr std::array<std::string_view, 10> Heart{
    "..XX....XX..",
    ".XXXX..XXXX.",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    ".XXXXXXXXXX.",
    "..XXXXXXXX..",
    "...XXXXXX...",
    "....XXXX....",
    ".....XX.....",
    "............",
};

void Click(const Form1& window, const QString& name)
{
    window.findChild<QAbstractButton*>(name)->click();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <picture.png> [scale factor]\n", argv[0]);
        return 2;
    }
    // Drawn without a screen, and at the asked scale, so the picture is the
    // same wherever it is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3)
        qputenv("QT_SCALE_FACTOR", argv[2]);
    QApplication application(argc, argv);

    NoDialog dialog;
    NoReport report;
    Form1 window(dialog, report);
    window.show();
    for (std::size_t row = 0; row < Heart.size(); ++row)
        for (std::size_t column = 0; column < Heart[row].size(); ++column)
            if (Heart[row][column] == 'X')
                Click(window, QStringLiteral("Check%1").arg(column * Heart.size() + row + 1));
    Click(window, QStringLiteral("Command1"));
    Click(window, QStringLiteral("Check121"));

    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
