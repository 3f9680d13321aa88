// Replays the scripts of the document's fuzz target through its check, so
// that every script that once broke it (and was added to the corpus), the
// export line and the durations typed one after the other among them,
// keeps passing.
#include "DocumentCheck.h"

#include <QDir>
#include <QFile>
#include <QTest>

class DocumentCorpusTest : public QObject {
    Q_OBJECT

private slots:
    void corpus_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(ZELVAN_DOCUMENT_CORPUS_DIR));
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
        const QByteArray bytes = file.readAll();
        const std::string fault = CheckDocumentScript(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QVERIFY2(fault.empty(), fault.c_str());
    }
};

QTEST_GUILESS_MAIN(DocumentCorpusTest)
#include "test_document_corpus.moc"
