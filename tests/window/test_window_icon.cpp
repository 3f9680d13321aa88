// An icon given on the command line (-qwindowicon FILE) is the title bar's,
// in place of the program's own.

#include "WindowDriver.h"

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const QSize GivenSize(20, 20);

// A picture of its own size, written before the application reads it.
std::string WriteGivenIcon()
{
    const char* folder = std::getenv("TMPDIR");
    const std::string path = std::string(folder != nullptr ? folder : "/tmp") + "/given-icon.xpm";
    std::ofstream file(path);
    file << "/* XPM */\nstatic const char* given[] = {\n\"20 20 1 1\",\n\". c #00FF00\",\n";
    for (int row = 0; row < GivenSize.height(); ++row)
        file << '"' << std::string(static_cast<std::size_t>(GivenSize.width()), '.') << "\",\n";
    file << "};\n";
    return path;
}

} // namespace

class WindowIconGiven : public QObject {
    Q_OBJECT

private slots:
    void anIconGivenOnTheCommandLineIsTheTitleBars()
    {
        WindowDriver driver;
        QCoreApplication::processEvents();
        QCOMPARE(driver.main.windowHandle()->icon().availableSizes(), QList<QSize>{GivenSize});
    }
};

int main(int argc, char* argv[])
{
    const std::string icon = WriteGivenIcon();
    std::vector<char*> arguments(argv, argv + argc);
    std::string option = "-qwindowicon";
    arguments.insert(arguments.begin() + 1, {option.data(), const_cast<char*>(icon.c_str())});
    int count = static_cast<int>(arguments.size());
    QApplication application(count, arguments.data());
    WindowIconGiven test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "test_window_icon.moc"
