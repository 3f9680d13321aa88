// Each LED's caption as the toggles draw it is the caption laid out alone
// in the fitted font.

#include "grid/LedCaption.h"
#include "LedPattern.h"
#include "look/WindowFonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTest>

#include <functional>

class LedCaptions : public QObject {
    Q_OBJECT

private slots:
    // The captions are laid out in the application's standard font, set once for every row.
    void initTestCase() { QApplication::setFont(Fonts().standard); }

    // Laid out together and cut apart, each caption draws as it does laid
    // out alone, and is as wide.
    void eachCaptionIsTheCaptionLaidOutAlone_data()
    {
        // The fractional ratio 1.5 is among the rows, where scaled sizes do not come out whole.
        QTest::addColumn<qreal>("pixelRatio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void eachCaptionIsTheCaptionLaidOutAlone()
    {
        QFETCH(qreal, pixelRatio);
        // The look for one pixel ratio; it must hold one caption per LED.
        const LedCaptionLook& look = LedCaptionAt(pixelRatio);
        QCOMPARE(look.captions.size(), std::size_t(LedCount));
        const auto drawn = [pixelRatio](const std::function<void(QPainter&)>& draw) {
            // The image is 40×24 logical pixels scaled by the ratio (60×36 at 1.5) and given that
            // ratio, so the painter draws in logical coordinates. end() finishes painting before
            // the image is returned.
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
            // The captions are indexed from 0, while the LEDs count from 1.
            const LedCaptionText& caption = look.captions[static_cast<std::size_t>(led - 1)];
            QCOMPARE(caption.width, alone.size().width());
            const QImage expected = drawn([&](QPainter& painter) {
                painter.setFont(look.font);
                painter.drawStaticText(at, alone);
            });
            // The comparison covers every pixel, and a failure names the LED.
            QVERIFY2(drawn([&](QPainter& painter) { caption.Draw(painter, at); }) == expected,
                     qPrintable(QStringLiteral("LED %1").arg(led)));
        }
    }
};

QTEST_MAIN(LedCaptions)
#include "test_led_captions.moc"
