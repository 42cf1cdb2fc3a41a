// The baseline of the viewer-start benchmark: the least a Qt program does to
// show a JPEG in a main window of the viewer's size. Usage:
//   bare_window picture.jpg [text]
// With a text, it also lays out that line over the picture: the least a window
// pays that shows any text at all (the system's font set-up), which the
// viewer, with its scene names and texts, always pays.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QMainWindow window;
    auto* picture = new QLabel(&window);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap::fromImage(QImage(QString::fromLocal8Bit(argv[1]))));
    window.setCentralWidget(picture);
    if (argc > 2) {
        auto* line = new QLabel(QString::fromLocal8Bit(argv[2]), picture);
        line->resize(line->sizeHint());
    }
    // The plain viewer's window: 8730 x 8350 twips at 15 twips per pixel.
    window.setFixedSize(582, 556);
    window.show();
    return QApplication::exec();
}
