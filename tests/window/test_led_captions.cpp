// The LED captions' font as the build fitted it is the font the window
// would find by trying, on the machine that built it: the window's first
// paint takes the build's fit instead of trying fonts.

#include "grid/LedCaption.h"
#include "grid/LedCaptionMasks.h"
#include "grid/LedCaptionsBuilt.h"
#include "grid/LedToggle.h"
#include "LedPattern.h"
#include "look/Colours.h"
#include "look/WindowFonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTest>

#include <functional>

namespace {

// The pixel ratios the build fitted the font and drew the captions at.
void TheBuildsRatios()
{
    QTest::addColumn<qreal>("pixelRatio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
}

} // namespace

class LedCaptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(Fonts().standard); }

    // Without this the fit from the build would never be taken, and the
    // check below would compare the trying with itself.
    void theBuildMeasuredThisMachinesFont()
    {
        QCOMPARE(QByteArray(LedCaptionsFromBuild().fontKeyHex), LedCaptionFontKey(Fonts().standard).toUtf8().toHex());
    }

    void theBuildsFitIsTheTriedFit_data() { TheBuildsRatios(); }
    void theBuildsFitIsTheTriedFit()
    {
        QFETCH(qreal, pixelRatio);
        const LedCaptionLook& shown = LedCaptionAt(pixelRatio);
        const LedCaptionLook tried = FittedLedCaptions(Fonts().standard, pixelRatio);
        QCOMPARE(shown.font, tried.font);
        QCOMPARE(shown.font.pixelSize(), tried.font.pixelSize());
        QCOMPARE(shown.font.stretch(), tried.font.stretch());
        QCOMPARE(shown.inkMiddle, tried.inkMiddle);
        QCOMPARE(shown.across, tried.across);
        QCOMPARE(shown.captions.size(), tried.captions.size());
        for (int led : {1, 9, 10, 99, 100, 120})
            QCOMPARE(PressedCaptionShift(shown, led), PressedCaptionShift(tried, led));
    }

    // Laid out together and cut apart, each caption draws as it does laid
    // out alone, and is as wide.
    void eachCaptionIsTheCaptionLaidOutAlone_data()
    {
        QTest::addColumn<qreal>("pixelRatio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void eachCaptionIsTheCaptionLaidOutAlone()
    {
        QFETCH(qreal, pixelRatio);
        const LedCaptionLook& look = LedCaptionAt(pixelRatio);
        QCOMPARE(look.captions.size(), std::size_t(LedCount));
        const auto drawn = [pixelRatio](const std::function<void(QPainter&)>& draw) {
            QImage image((QSizeF(40, 24) * pixelRatio).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(pixelRatio);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setPen(Qt::black);
            draw(painter);
            painter.end();
            return image;
        };
        const QPointF at(5, 3);
        for (int led = 1; led <= LedCount; ++led) {
            QStaticText alone(QString::number(led));
            alone.setTextFormat(Qt::PlainText);
            alone.prepare(QTransform(), look.font);
            const LedCaptionText& caption = look.captions[static_cast<std::size_t>(led - 1)];
            QCOMPARE(caption.width, alone.size().width());
            const QImage expected = drawn([&](QPainter& painter) {
                painter.setFont(look.font);
                painter.drawStaticText(at, alone);
            });
            QVERIFY2(drawn([&](QPainter& painter) { caption.Draw(painter, at); }) == expected,
                     qPrintable(QStringLiteral("LED %1").arg(led)));
        }
    }

    // The captions the build drew for the raised toggles are, to the pixel,
    // what the font draws there, in the caption colours of a light desktop.
    void theBuildsDrawnCaptionsAreTheFontsCaptions_data() { TheBuildsRatios(); }
    void theBuildsDrawnCaptionsAreTheFontsCaptions()
    {
        QFETCH(qreal, pixelRatio);
        const LedCaptionLook& look = LedCaptionAt(pixelRatio);
        for (int led = 1; led <= LedCount; ++led) {
            const LedCaptionText& caption = look.captions[static_cast<std::size_t>(led - 1)];
            const QPointF origin =
                LedToggle::CaptionOrigin(caption.width, look.inkMiddle, pixelRatio) + QPointF(look.across, 0);
            const QImage fonts = OnRaisedFace(pixelRatio, [&](QPainter& painter) {
                painter.setPen(Qt::black);
                caption.Draw(painter, origin);
            });
            bool built = false;
            const QImage drawn = OnRaisedFace(
                pixelRatio, [&](QPainter& painter) { built = DrawBuiltLedCaption(painter, led, Qt::black); });
            QVERIFY2(built, qPrintable(QStringLiteral("LED %1").arg(led)));
            QVERIFY2(drawn == fonts, qPrintable(QStringLiteral("LED %1").arg(led)));
        }
    }

    // Where the build's captions would not give the font's pixels, the
    // toggle draws with the font.
    void theBuildsCaptionsServeOnlyWhereExact_data()
    {
        QTest::addColumn<qreal>("pixelRatio");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("a ratio the build did not draw") << 1.5 << QColor(Qt::black) << QPointF();
        QTest::newRow("a dark desktop's light text") << 1.0 << QColor(220, 220, 220) << QPointF();
        QTest::newRow("white") << 2.0 << QColor(Qt::white) << QPointF();
        QTest::newRow("half a device pixel off") << 2.0 << QColor(Qt::black) << QPointF(0.25, 0);
    }
    void theBuildsCaptionsServeOnlyWhereExact()
    {
        QFETCH(qreal, pixelRatio);
        QFETCH(QColor, colour);
        QFETCH(QPointF, offset);
        bool built = true;
        const QImage untouched = OnRaisedFace(pixelRatio, [](QPainter&) {});
        const QImage drawn = OnRaisedFace(pixelRatio, [&](QPainter& painter) {
            painter.translate(offset);
            built = DrawBuiltLedCaption(painter, 100, colour);
        });
        QVERIFY(!built);
        QCOMPARE(drawn, untouched);
    }

private:
    static QImage OnRaisedFace(qreal pixelRatio, const std::function<void(QPainter&)>& draw)
    {
        QImage image((QSizeF(LedToggle::Size()) * pixelRatio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Colours::LedToggleFace);
        QPainter painter(&image);
        draw(painter);
        painter.end();
        return image;
    }
};

QTEST_MAIN(LedCaptions)
#include "test_led_captions.moc"
