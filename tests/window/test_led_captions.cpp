// The LED captions' font as the build fitted it is the font the window
// would find by trying, on the machine that built it: the window's first
// paint takes the build's fit instead of trying fonts.

#include "LedCaption.h"
#include "LedCaptionsBuilt.h"
#include "LedPattern.h"
#include "WindowFonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTest>

#include <functional>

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

    void theBuildsFitIsTheTriedFit_data()
    {
        QTest::addColumn<qreal>("pixelRatio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
    }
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
};

QTEST_MAIN(LedCaptions)
#include "test_led_captions.moc"
