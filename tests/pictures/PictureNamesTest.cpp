/*
 * Checks how a list of picture paths, one to a line, is read, edited and written, and how a
 * picture's path is moved to another folder. The parsing cases stay in memory: bytes go in with a
 * predicate saying which paths exist, and the entries come out. Others use a temporary directory,
 * because the outcome depends on what kind of file a path names. Qt Test runs a slot ending in
 * _data first and then its partner once for each row, so column names and types must match the
 * QFETCH lines.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "TestRegistry.h"
#include "pictures/PictureNames.h"

using namespace quorvane;

class PictureNamesTest : public QObject {
    Q_OBJECT
private slots:
    // Which lines become entries. Here every path not starting "gone" exists.
    void linesBecomeEntries_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("lines ended by CR LF, order kept")
            << QByteArray("C:\\b.jpg\r\n/a.jpg\r\n") << QStringList{"C:\\b.jpg", "/a.jpg"};
        QTest::newRow("a missing picture is left out")
            << QByteArray("/a.jpg\r\ngone.jpg\r\n/b.jpg\r\n") << QStringList{"/a.jpg", "/b.jpg"};
        QTest::newRow("the same picture twice stays twice")
            << QByteArray("/a.jpg\r\n/a.jpg\r\n") << QStringList{"/a.jpg", "/a.jpg"};
        // The last path has no line end and still counts, while the empty pieces between line ends
        // give no entry.
        QTest::newRow("blank lines name nothing")
            << QByteArray("\r\n/a.jpg\r\n\r\n\r\n/b.jpg") << QStringList{"/a.jpg", "/b.jpg"};
        QTest::newRow("bare LF and CR end lines too")
            << QByteArray("/a.jpg\n/b.jpg\r/c.jpg") << QStringList{"/a.jpg", "/b.jpg", "/c.jpg"};
        // The explicit length 26 is needed: without it QByteArray would stop at the NUL after
        // "/b", and the row would lose the rest of its bytes.
        QTest::newRow("binary bytes hide only their own line")
            << QByteArray("/a.jpg\r\n/b\0\x01.jpg\r\n/c.jpg\r\n", 26)
            << QStringList{"/a.jpg", "/c.jpg"};
        QTest::newRow("a tab hides only its own line")
            << QByteArray("/a.jpg\r\n/b\t.jpg\r\n/c.jpg\r\n") << QStringList{"/a.jpg", "/c.jpg"};
        // The middle line is a slash and 5,242,880 x's. It is dropped although the predicate
        // accepts it, and the line after it must still be found.
        QTest::newRow("a line longer than any path hides only itself")
            << (QByteArray("/a.jpg\r\n/") + QByteArray(5 * 1024 * 1024, 'x') + "\r\n/c.jpg")
            << QStringList{"/a.jpg", "/c.jpg"};
        // A lone 0xFC is ü in Windows-1252 but is not valid UTF-8, so these bytes cannot be read
        // as UTF-8. The next row holds the same letter as two UTF-8 bytes, and both must give the
        // same text.
        QTest::newRow("Windows-1252 bytes") << QByteArray("C:\\M\xfchle.jpg\r\n")
                                            << QStringList{QString::fromUtf8("C:\\Mühle.jpg")};
        QTest::newRow("UTF-8 bytes")
            << QByteArray("/Mühle.jpg\r\n") << QStringList{QString::fromUtf8("/Mühle.jpg")};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }
    void linesBecomeEntries()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entries);
        // The predicate replaces a look at the disk, so Windows paths and invented names can be
        // tested anywhere.
        const auto exists = [](const QString& p) { return !p.startsWith(QLatin1String("gone")); };
        QCOMPARE(PictureNamesFromBytes(bytes, exists), entries);
    }

    // Every line read is written back in its place, shown or not; only the
    // removed entry and the added one change the file.
    void unshownLinesKeepTheirPlace()
    {
        const QByteArray bytes("/a.jpg\r\ngone.jpg\r\n\r\n/b\t.jpg\n/c.jpg\rgone2.jpg");
        const auto exists = [](const QString& p) { return !p.startsWith(QLatin1String("gone")); };
        PictureNamesFile file = PictureNamesFileFromBytes(bytes, exists);
        // All six lines are kept: the missing pictures, the blank line and the one with the tab
        // stay in Lines though Shown() leaves them out.
        QCOMPARE(file.Lines.size(), 6);
        QCOMPARE(file.Shown(), (QStringList{"/a.jpg", "/c.jpg"}));
        // Line ends are not preserved: the bare LF, the bare CR and the unended last line all come
        // out as CR LF.
        QCOMPARE(file.Bytes(),
                 QByteArray("/a.jpg\r\ngone.jpg\r\n\r\n/b\t.jpg\r\n/c.jpg\r\ngone2.jpg\r\n"));
        // The index counts shown entries, not lines. Shown entry 1 is /c.jpg, the fifth line;
        // taken as a line index, 1 would delete gone.jpg instead.
        file.RemoveShown(1);
        file.Append(QStringLiteral("/d.jpg"));
        QCOMPARE(file.Bytes(),
                 QByteArray("/a.jpg\r\ngone.jpg\r\n\r\n/b\t.jpg\r\ngone2.jpg\r\n/d.jpg\r\n"));
        file.RemoveShown(0);
        QCOMPARE(file.Shown(), QStringList{"/d.jpg"});
        // Six lines, less /c.jpg, plus /d.jpg, less /a.jpg, leaves five.
        QCOMPARE(file.Lines.size(), 5);
    }

    // A file over the cap, or no regular file, is refused with its reason; a
    // missing one is simply an empty list that may be written.
    void refusedFilesSayWhy()
    {
        QTemporaryDir dir;
        const QString big = dir.filePath(QStringLiteral("PictureNames"));
        QFile f(big);
        // One byte over the cap is the smallest size that must be refused. Resizing sets the
        // length without the test having to supply 64 MB of content.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(MaxPictureNamesBytes + 1));
        f.close();
        QCOMPARE(ReadPictureNamesFile(big).Refused, QStringLiteral("larger than 64 MB"));
        QCOMPARE(ReadPictureNamesFile(dir.path()).Refused, QStringLiteral("not a regular file"));
        const PictureNamesFile missing = ReadPictureNamesFile(dir.filePath(QStringLiteral("none")));
        // An empty Refused sets a missing file apart from an unreadable one; Lines alone could
        // not, being empty for an empty file too.
        QVERIFY(missing.Refused.isEmpty() && missing.Lines.isEmpty());
    }

    // Only regular files are listed, and none of the others is opened: a FIFO
    // with no writer would block the read for ever.
    void onlyRegularFilesAreListed()
    {
        QTemporaryDir dir;
        const QString pic = dir.filePath(QStringLiteral("pic.jpg"));
        // Opening for writing creates an empty file, and the temporary QFile closes it at once. An
        // empty file is enough, since being listed depends on the file's kind and not on its
        // holding an image.
        QFile(pic).open(QIODevice::WriteOnly);
        const QString fifo = dir.filePath(QStringLiteral("fifo.jpg"));
        QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const QString link = dir.filePath(QStringLiteral("link.jpg"));
        QVERIFY(QFile::link(pic, link));
        const QStringList lines{pic, dir.path(), QStringLiteral("/dev/zero"), fifo, link};
        const QString names = dir.filePath(QStringLiteral("PictureNames"));
        QVERIFY(WritePictureNames(names, lines).isEmpty());
        // The link survives because it leads to a regular file. The directory, the device and the
        // FIFO all exist, so a check for existence alone would let them through.
        QCOMPARE(ReadPictureNames(names), (QStringList{pic, link}));

        // A PictureNames that is itself no regular file reads as an empty list.
        for (const QString& notAFile : {fifo, dir.path(), QStringLiteral("/dev/zero"),
                                        dir.filePath(QStringLiteral("missing"))})
            QCOMPARE(ReadPictureNames(notAFile), QStringList{});
    }

    // The pictures are really created here, since reading drops paths that do not exist. 街 has no
    // Windows-1252 byte, so it comes back only if the file is written in a wider encoding, and the
    // repeated a.jpg shows that duplicates are not merged.
    void writingKeepsEveryEntryAndItsCharacters()
    {
        QTemporaryDir dir;
        QStringList pics;
        for (const QString& name : {QStringLiteral("a.jpg"), QString::fromUtf8("Mühle.bmp"),
                                    QString::fromUtf8("街.jpg"), QStringLiteral("a.jpg")}) {
            pics << dir.filePath(name);
            QFile(pics.last()).open(QIODevice::WriteOnly);
        }
        const QString names = dir.filePath(QStringLiteral("PictureNames"));
        QVERIFY(WritePictureNames(names, pics).isEmpty());
        QCOMPARE(ReadPictureNames(names), pics);
        QFile f(names);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.endsWith("a.jpg\r\n"));
        // Four entries make four line ends, so the last line is ended as well. An empty list gives
        // no bytes at all, not a lone CR LF.
        QCOMPARE(bytes.count("\r\n"), 4);
        QCOMPARE(PictureNamesBytes({}), QByteArray());
    }

    // Whatever the writer puts out reads back as the same list.
    void writtenListsReadBack_data()
    {
        QTest::addColumn<QStringList>("paths");
        // In Windows-1252, Ã© is the bytes C3 A9, which are also UTF-8 for é. Written that way,
        // the path would read back as /p/é.jpg.
        QTest::newRow("8-bit text that forms UTF-8") << QStringList{QString::fromUtf8("/p/Ã©.jpg")};
        // In UTF-8, U+FEFF at the start of a file looks just like a byte order mark, and a reader
        // that strips the mark would take the path's first character with it.
        QTest::newRow("a first path beginning with U+FEFF")
            << QStringList{QString(QChar(0xFEFF)) + QStringLiteral("\\s"), QStringLiteral("/b")};
        // Here the character is a whole entry. Stripping it from each line would leave a blank
        // line, which names nothing.
        QTest::newRow("U+FEFF inside") << QStringList{QStringLiteral("/a"), QString(QChar(0xFEFF))};
    }
    void writtenListsReadBack()
    {
        QFETCH(QStringList, paths);
        // Accepting every path leaves the encoding as the only thing that can change the list.
        const auto all = [](const QString&) { return true; };
        QCOMPARE(PictureNamesFromBytes(PictureNamesBytes(paths), all), paths);
    }

    // The expected path is the folder, one separator and the picture's file name. The separator is
    // the last one found in the folder, or a backslash if it has none.
    void relocation_data()
    {
        QTest::addColumn<QString>("picName");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("moved");
        QTest::newRow("the worked example") << "C:\\OLD\\PUMP.JPG"
                                            << "D:\\PICS"
                                            << "D:\\PICS\\PUMP.JPG";
        // The separator is added even when the folder already ends in one, hence the doubled
        // backslash.
        QTest::newRow("folder ending in its separator") << "C:\\OLD\\PUMP.JPG"
                                                        << "D:\\PICS\\"
                                                        << "D:\\PICS\\\\PUMP.JPG";
        QTest::newRow("empty folder") << "C:\\OLD\\PUMP.JPG"
                                      << ""
                                      << "\\PUMP.JPG";
        QTest::newRow("a slash folder joins with a slash") << "C:\\OLD\\PUMP.JPG"
                                                           << "/home/ann/pics"
                                                           << "/home/ann/pics/PUMP.JPG";
        QTest::newRow("a slash picture into a backslash folder") << "/old/pics/valve.jpg"
                                                                 << "D:\\PICS"
                                                                 << "D:\\PICS\\valve.jpg";
        QTest::newRow("mixed folder: its last separator counts") << "/a/b.jpg"
                                                                 << "C:/x\\y"
                                                                 << "C:/x\\y\\b.jpg";
        QTest::newRow("a bare file name moves whole") << "PUMP.JPG"
                                                      << "/pics"
                                                      << "/pics/PUMP.JPG";
        // An empty name must not turn into "/pics/", which would look like a chosen picture.
        QTest::newRow("no picture stays none") << ""
                                               << "/pics"
                                               << "";
        QTest::newRow("the file name keeps its spaces") << "/old/pump room.jpg"
                                                        << "/new dir"
                                                        << "/new dir/pump room.jpg";
    }
    void relocation()
    {
        QFETCH(QString, picName);
        QFETCH(QString, folder);
        QFETCH(QString, moved);
        QCOMPARE(RelocatedPicName(picName, folder), moved);
    }
};

// The .moc include below is needed because a Q_OBJECT class defined in a .cpp file gets its
// meta-object code from there.
QUORVANE_TEST(PictureNamesTest)
#include "PictureNamesTest.moc"
