// Renders scalable pictures into PNG files of a given size:
//   svgtopng <width> <height> <input.svg> <output.png> [...more pairs]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Returns 2 for wrong arguments and 1 at the first picture that cannot be read or written;
// pictures saved before it stay, later ones are not tried.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The program name and two sizes come before the pairs: argc 5 is one pair, 7 two, and 6 is
    // refused.
    if (argc < 5 || (argc - 3) % 2 != 0) {
        std::fprintf(stderr, "usage: svgtopng width height in.svg out.png [in.svg out.png ...]\n");
        return 2;
    }
    const int width = QString::fromLocal8Bit(argv[1]).toInt();
    const int height = QString::fromLocal8Bit(argv[2]).toInt();
    for (int i = 3; i + 1 < argc; i += 2) {
        QSvgRenderer renderer(QString::fromLocal8Bit(argv[i]));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would show wherever the drawing leaves
        // gaps.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        if (!image.save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
