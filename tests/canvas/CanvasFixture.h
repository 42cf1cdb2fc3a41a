/*
 * Gives the canvas tests a main window over a folder of generated pictures, with helpers to build
 * scenes and read back what is shown. A test fills a Scene with AddArrowTo() and AddTagTo(),
 * passes it to Show(), and then uses Current() for the record and PlaceOf(), IconOf() and
 * ShownColour() for the widgets. The window is created by the first Show(), so the accessors must
 * not be used before it.
 */
#pragma once

#include <QColor>
#include <QDir>
#include <QImage>

#include "MainWindowFixture.h"
#include "canvas/CanvasController.h"
#include "canvas/CanvasCoordinates.h"

namespace quorvane::test {

// The icon colours of the test's arrow folder, one solid colour per file so a
// test can tell which icon an arrow shows.
inline QColor IconColour(const QString& word)
{
    // Words must be in lower case. Anything else, "Red" included, ends at black, which is also the
    // colour of the blink icons.
    if (word == QLatin1String("red"))
        return QColor(255, 0, 0);
    if (word == QLatin1String("green"))
        return QColor(0, 160, 0);
    if (word == QLatin1String("yellow"))
        return QColor(255, 255, 0);
    if (word == QLatin1String("blue"))
        return QColor(0, 0, 255);
    return QColor(0, 0, 0);
}

// The defaults match a newly added arrow, so a test names only what differs. Designated
// initialisers must follow the order of the fields.
struct ArrowSpec {
    QString Colour = QStringLiteral("Red");
    QString Direction = QStringLiteral("Right");
    QString Size = QStringLiteral("100%");
    qint16 Left = NotPlaced;
    qint16 Top = NotPlaced;
    bool Blinking = false;
    bool Visible = true;
    QString Text;
};

inline void AddArrowTo(Scene& s, const ArrowSpec& a)
{
    // The arrays are parallel, so each must grow by one here; a missed one would shift its values
    // to the wrong arrow. Entry 0 already exists, so the first call fills index 1.
    s.ArrowColorArray << a.Colour;
    s.ArrowDirectionArray << a.Direction;
    s.ArrowSizeArray << a.Size;
    s.ArrowStartLeftArray << a.Left;
    s.ArrowStartTopArray << a.Top;
    s.ArrowBlinkingArray << a.Blinking;
    s.ArrowVisible << a.Visible;
    s.ArrowText << a.Text;
}

inline void AddTagTo(Scene& s, const QString& text, qint16 left, qint16 top, bool visible = true,
                     const QString& tip = QString())
{
    // As with arrows, the five tag arrays have to grow together.
    s.TagVerbage << text;
    s.lblTagStartLeft << left;
    s.lblTagStartTop << top;
    s.TagVisible << visible;
    s.TagToolTip << tip;
}

// A main window over a program folder with every arrow icon, the drag icon,
// the placeholder and one 640 x 480 picture (9600 x 7200 twips).
struct CanvasFixture : MainWindowFixture {
    static constexpr int PicturePixelsWide = 640;
    static constexpr int PicturePixelsHigh = 480;

    CanvasFixture()
    {
        QDir(Folder.Path()).mkpath(QStringLiteral("arrows"));
        for (const char* colour : {"red", "green", "yellow", "blue", "black"})
            for (const char* direction : {"up", "down", "left", "right"}) {
                // 32 pixels make 480 twips, the side of an arrow at 100%.
                QImage icon(32, 32, QImage::Format_ARGB32);
                icon.fill(IconColour(QLatin1String(colour)));
                icon.save(Folder.File(QStringLiteral("arrows/%1 %2 arrow.ico")
                                          .arg(QLatin1String(colour), QLatin1String(direction))),
                          "ICO");
            }
        QImage cross(32, 32, QImage::Format_ARGB32);
        cross.fill(Qt::transparent);
        cross.save(Folder.File(QStringLiteral("arrows/crosshair.ico")), "ICO");
        QImage holder(40, 30, QImage::Format_RGB32);
        holder.fill(Qt::gray);
        holder.save(Folder.File(QStringLiteral("arrows/holder.jpg")), "JPG");
        QImage picture(PicturePixelsWide, PicturePixelsHigh, QImage::Format_RGB32);
        picture.fill(QColor(30, 90, 160));
        picture.save(PicturePath(), "BMP");
    }

    QString PicturePath() const { return Folder.File(QStringLiteral("pictures/machine.bmp")); }

    // A scene on the picture with the scroll state a fresh display would give.
    Scene PictureScene() const
    {
        Scene s;
        s.PicName = PicturePath();
        // 640 x 15 = 9600 and 480 x 15 = 7200 twips, with scroll changes of one hundredth of each.
        s.HorizMax = 9600;
        s.HorizMin = -8655;
        s.HorizChange = 96;
        s.VertMax = 7200;
        s.VertMin = -6255;
        s.VertChange = 72;
        return s;
    }

    frmMain& W() { return *Window; }

    frmMain& Show(const Scene& s)
    {
        // Later calls reuse the window and only swap the scene, so session defaults set by a test
        // last across them.
        if (!Window) {
            Start();
            W().SetCommandAvailability(true, true);  // as with a file open
        }
        W().CurrentScenes = SceneTable{s};
        W().CurrentSceneIndex = 0;
        W().Canvas->ShowScene();
        return W();
    }

    // Refers to the live record, so tests can also change it in place. The reference ends when
    // Show() replaces the table.
    Scene& Current() { return W().CurrentScenes[W().CurrentSceneIndex]; }

    QPointF PlaceOf(const QWidget* w) { return W().TwipsOf(w).topLeft(); }

    QString IconOf(int i) { return W().imgArrow[i]->property("IconFile").toString(); }

    // Each icon is one solid colour, so a single pixel is enough. (16, 16) lies inside even a 75%
    // arrow, which is 24 pixels wide.
    QColor ShownColour(int i) { return W().imgArrow[i]->pixmap().toImage().pixelColor(16, 16); }
};

}  // namespace quorvane::test
