// The LED captions' font as the build fitted it is the font the window
// would find by trying, on the machine that built it: the window's first
// paint takes the build's fit instead of trying fonts.

#include "LedCaption.h"
#include "LedCaptionsBuilt.h"
#include "WindowFonts.h"

#include <QApplication>
#include <QTest>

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
};

QTEST_MAIN(LedCaptions)
#include "test_led_captions.moc"
