// Replays the picture fuzz target's corpus through its check, so that every
// picture that once broke it (and was added to the corpus) keeps passing.
#include "PictureReadCheck.h"

#include <QDir>
#include <QFile>
#include <QTest>

class PictureCorpusTest : public QObject {
    Q_OBJECT

private slots:
    void corpus_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(ZELVAN_PICTURE_CORPUS_DIR));
        const QStringList names = folder.entryList(QDir::Files, QDir::Name);
        QVERIFY2(!names.isEmpty(), qPrintable("no corpus in " + folder.path()));
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }

    void corpus()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string fault = CheckPictureBytes(file.readAll());
        QVERIFY2(fault.empty(), fault.c_str());
    }
};

QTEST_MAIN(PictureCorpusTest)
#include "test_picture_corpus.moc"
