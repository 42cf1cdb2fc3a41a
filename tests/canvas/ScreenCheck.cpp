// The canvas on a real X display: a real drag with the mouse, driven through
// the X test extension, and a screenshot of a marked scene zoomed in. Without
// a display (or without the X test library) the checks are skipped.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QScreen>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "CanvasFixture.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// The few X calls a fake mouse needs, loaded at run time so the build needs no
// X headers.
struct FakeMouse {
    using Display = void;
    Display* (*Open)(const char*) = nullptr;
    int (*Close)(Display*) = nullptr;
    int (*Sync)(Display*, int) = nullptr;
    int (*Motion)(Display*, int, int, int, unsigned long) = nullptr;
    int (*Button)(Display*, unsigned, int, unsigned long) = nullptr;
    QLibrary X11{QStringLiteral("X11"), 6};
    QLibrary Xtst{QStringLiteral("Xtst"), 6};

    bool Load()
    {
        Open = reinterpret_cast<decltype(Open)>(X11.resolve("XOpenDisplay"));
        Close = reinterpret_cast<decltype(Close)>(X11.resolve("XCloseDisplay"));
        Sync = reinterpret_cast<decltype(Sync)>(X11.resolve("XSync"));
        Motion = reinterpret_cast<decltype(Motion)>(Xtst.resolve("XTestFakeMotionEvent"));
        Button = reinterpret_cast<decltype(Button)>(Xtst.resolve("XTestFakeButtonEvent"));
        return Open && Close && Sync && Motion && Button;
    }

    // Press at `from`, move in steps to `to`, release; on its own connection
    // and thread, while the window's thread runs the drag.
    void Drag(QPoint from, QPoint to)
    {
        std::atomic<bool> done{false};
        std::thread mouse([&] {
            Display* d = Open(nullptr);
            const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(40)); };
            Motion(d, -1, from.x(), from.y(), 0);
            Sync(d, 0);
            pause();
            Button(d, 1, 1, 0);
            Sync(d, 0);
            pause();
            for (int k = 1; k <= 10; ++k) {
                const QPoint p = from + (to - from) * k / 10;
                Motion(d, -1, p.x(), p.y(), 0);
                Sync(d, 0);
                pause();
            }
            Button(d, 1, 0, 0);
            Sync(d, 0);
            pause();
            Close(d);
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
        mouse.join();
        QTest::qWait(200);
    }
};

void CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        QFile::remove(to + QLatin1Char('/') + name);
        QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
    }
}

}  // namespace

class ScreenCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
    }

    void realDragMovesOnlyOntoThePicture()
    {
        FakeMouse mouse;
        if (!mouse.Load())
            QSKIP("no X test library");
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Left = 300, .Top = 300});
        AddTagTo(s, "pump", 1500, 300);
        frmMain& w = f.Show(s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // The arrow's middle to picture point (100, 80) in pixels: its tip,
        // pointing right, lands there: (1500 - 480, 1200 - 240).
        const auto middle = [](QWidget* e) { return e->mapToGlobal(e->rect().center()); };
        mouse.Drag(middle(w.imgArrow[1]), w.Image1->mapToGlobal(QPoint(100, 80)));
        QCOMPARE(QPoint(f.Current().ArrowStartLeftArray[1], f.Current().ArrowStartTopArray[1]),
                 QPoint(1020, 960));
        QCOMPARE(f.PlaceOf(w.imgArrow[1]), QPointF(1020, 960));

        // The tag centred on picture point (300, 200) pixels.
        const QSizeF tag = w.TwipsOf(w.lblTag[1]).size();
        mouse.Drag(middle(w.lblTag[1]), w.Image1->mapToGlobal(QPoint(300, 200)));
        QCOMPARE(f.PlaceOf(w.lblTag[1]), QPointF(4500 - tag.width() / 2, 3000 - tag.height() / 2));

        // Onto the grey beyond the picture, or onto another element: no move.
        w.hsbMovePicHoriz->setValue(9000);
        const QPointF before = f.PlaceOf(w.lblTag[1]);
        const Scene record = f.Current();
        mouse.Drag(middle(w.lblTag[1]),
                   w.Picture2->mapToGlobal(QPoint(w.Picture2->width() - 20, 20)));
        mouse.Drag(middle(w.lblTag[1]), middle(w.imgArrow[1]));
        QCOMPARE(f.PlaceOf(w.lblTag[1]), before);
        QCOMPARE(f.Current(), record);
    }

    // Arrows of every colour, direction and size, one blinking, several tags,
    // zoomed in; written where QUORVANE_CANVAS_SHOT says.
    void screenshot()
    {
        const QString out = qEnvironmentVariable("QUORVANE_CANVAS_SHOT");
        if (out.isEmpty())
            QSKIP("QUORVANE_CANVAS_SHOT names no file");
        CanvasFixture f;
        const QString built = QStringLiteral(QUORVANE_BUILT_HOME);
        CopyFolder(built + QStringLiteral("/arrows"), f.Folder.File(QStringLiteral("arrows")));
        Scene s = f.PictureScene();
        s.PicName = built + QStringLiteral("/pictures/sample pictures/fuse box.jpg");
        s.SceneText = QStringLiteral("Open the fuse box~~\nand check the blinking fuse");
        s.ZoomBuffer = 2;
        const char* colours[] = {"Red", "Green", "Yellow", "Blue"};
        const char* directions[] = {"Up", "Down", "Left", "Right"};
        const char* sizes[] = {"75%", "100%", "125%", "200%"};
        for (int c = 0; c < 4; ++c)
            for (int d = 0; d < 4; ++d)
                AddArrowTo(s, {.Colour = colours[c],
                               .Direction = directions[d],
                               .Size = sizes[(c + d) % 4],
                               .Left = qint16(150 + 1150 * d),
                               .Top = qint16(150 + 900 * c)});
        for (int k = 0; k < 4; ++k)
            AddArrowTo(s, {.Colour = "Red",
                           .Direction = "Right",
                           .Size = sizes[k],
                           .Left = qint16(200 + 1100 * k),
                           .Top = 3900});
        AddArrowTo(
            s, {.Colour = "Blue", .Direction = "Down", .Left = 4800, .Top = 150, .Blinking = true});
        AddTagTo(s, "main fuse", 200, 3300);
        AddTagTo(s, "", 2600, 3300, true, "a tag with no caption shows TAG");
        AddTagTo(s, "supply in", 3800, 1000);
        AddTagTo(s, "check here", 5100, 3000);
        frmMain& w = f.Show(s);
        w.hsbMovePicHoriz->setValue(300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Canvas->BlinkPhase = false;
        w.Canvas->Blink();  // the blinking arrow in its black phase
        QTest::qWait(300);
        QVERIFY(w.grab().save(out, "PNG"));
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScreenCheck check;
    return QTest::qExec(&check, argc, argv);
}

#include "ScreenCheck.moc"
