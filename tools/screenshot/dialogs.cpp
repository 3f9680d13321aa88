// Makes the README's pictures of the text and picture dialogs, each open
// beside the window, whose board picture shows what the dialog would put
// there: "Hi" in the 5x7 face, and a drawn face imported at the threshold
// it opens with.
//
//   zelvan_dialog_screenshot <text-dialog.png> <picture-import.png>

#include "board/BoardPicture.h"
#include "files/PictureDialog.h"
#include "form/Form1.h"
#include "pictures/PictureCommands.h"
#include "pictures/PictureImportDialog.h"
#include "pictures/TextDialog.h"
#include "QtTexts.h"
#include "ShotScene.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdio>

namespace {

class OnePicture : public PictureDialog {
public:
    QString path;
    QString ChoosePicturePath(const QString&) override { return path; }
    QString ChoosePngPath(const QString&, const QString&) override { return {}; }
    QString ChooseGifPath(const QString&, const QString&) override { return {}; }
};

// A smiling face, light on dark, larger than the board.
QImage Face()
{
    QImage image(240, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 18));
    painter.drawEllipse(QRect(38, 18, 164, 164));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(82, 60, 24, 28));
    painter.drawEllipse(QRect(134, 60, 24, 28));
    painter.setPen(QPen(Qt::white, 16, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRect(78, 74, 84, 72), -20 * 16, -140 * 16);
    return image;
}

// The window and the dialog as they stand on the screen, the dialog beside
// the window so that the board picture shows. Without a screen there is no
// title bar, so the dialog's title is drawn above it as a plain one.
QPixmap Shot(QWidget& window, QDialog& dialog)
{
    constexpr int TitleHeight = 24;
    dialog.move(window.mapToGlobal(QPoint(window.width() + 12, TitleHeight)));
    QApplication::processEvents();
    const QRect windowArea(window.mapToGlobal(QPoint(0, 0)), window.size());
    const QRect dialogArea(dialog.pos(), dialog.size());
    const QRect titleArea(dialogArea.left(), dialogArea.top() - TitleHeight, dialogArea.width(), TitleHeight);
    const QRect canvasArea = windowArea.united(dialogArea).united(titleArea);
    const QPixmap windowShot = window.grab();
    QPixmap canvas(canvasArea.size() * windowShot.devicePixelRatio());
    canvas.setDevicePixelRatio(windowShot.devicePixelRatio());
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.drawPixmap(windowArea.topLeft() - canvasArea.topLeft(), windowShot);
        painter.drawPixmap(dialogArea.topLeft() - canvasArea.topLeft(), dialog.grab());
        const QRect title = titleArea.translated(-canvasArea.topLeft());
        painter.fillRect(title, QColor(64, 64, 64));
        QFont bold = dialog.font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(Qt::white);
        painter.drawText(title.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, dialog.windowTitle());
    }
    return canvas;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <text-dialog.png> <picture-import.png>\n", argv[0]);
        return 2;
    }
    DrawWithoutScreen(nullptr);
    QApplication application(argc, argv);
    QTranslator qtTexts;
    InstallGermanQtTexts(qtTexts);

    NoDialog patternDialog;
    NoReport report;
    Form1 window(patternDialog, report);
    window.show();
    auto* board = window.findChild<BoardPicture*>(QStringLiteral("Image1"));
    QTemporaryDir folder;
    OnePicture pictureDialog;
    pictureDialog.path = folder.filePath(QStringLiteral("gesicht.png"));
    if (!Face().save(pictureDialog.path)) {
        std::fprintf(stderr, "cannot write the face to import\n");
        return 1;
    }
    PictureTargets targets{
        [] { return LedPattern{}; },
        [](const QString&, const LedPattern&) {},
        [](const QString&, const std::vector<SequenceFrame>&) { return QString(); },
        [] { return std::vector<SequenceFrame>{SequenceFrame{}}; },
        [board](const LedPattern& pattern) { board->SetPattern(pattern); },
        [board] { board->SetPattern(LedPattern{}); },
        [] { return QString(); },
        [](const QString&) {},
    };
    PictureCommands commands(window, targets, pictureDialog, report);

    commands.WriteText();
    auto* text = window.findChild<TextDialog*>();
    if (text == nullptr) {
        std::fprintf(stderr, "the text dialog did not open: is xfonts-base installed?\n");
        return 1;
    }
    text->findChild<QLineEdit*>(QStringLiteral("TextField"))->setText(QStringLiteral("Hi"));
    if (!SaveShot(Shot(window, *text), argv[1]))
        return 1;
    text->reject();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    commands.ImportPicture();
    // The picture is read on a thread of its own; its dialog opens after.
    PictureImportDialog* picture = nullptr;
    for (QDeadlineTimer deadline(5000); picture == nullptr && !deadline.hasExpired();
         picture = window.findChild<PictureImportDialog*>())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (picture == nullptr) {
        std::fprintf(stderr, "the picture import dialog did not open\n");
        return 1;
    }
    return SaveShot(Shot(window, *picture), argv[2]) ? 0 : 1;
}
