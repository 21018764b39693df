// Reading a screenshot by its pixels: where the ink of a text lies in an area,
// so that a test sees on which side a line of text stands, and whether a
// picture is drawn whole.
#pragma once
#include <QImage>
#include <QAbstractScrollArea>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <map>

namespace screenink {

// The first and last columns of `rect` in `image` that hold a pixel far from
// the background; -1 when none does.
struct Columns {
    int first = -1, last = -1;
};

inline Columns InkColumns(const QImage& image, const QRect& rect, QRgb background) {
    int first = -1, last = -1;
    for (int x = std::max(rect.left(), 0); x <= rect.right() && x < image.width(); ++x)
        for (int y = std::max(rect.top(), 0); y <= rect.bottom() && y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qGray(p) - qGray(background)) < 80) continue;
            if (first < 0) first = x;
            last = x;
            break;
        }
    return {first, last};
}

// The commonest colour of the image.
inline QRgb Background(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// A text box's text area, in the coordinates of `origin` (nullptr: the screen's).
inline QRect TextArea(const QAbstractScrollArea* box, const QWidget* origin) {
    const QWidget* view = box->viewport();
    const QPoint at = origin ? view->mapTo(origin, QPoint(0, 0)) : view->mapToGlobal(QPoint(0, 0));
    return QRect(at, view->size());
}

// Whether `picture` stands unchanged, every pixel, somewhere in `area` of `image`.
inline bool Contains(const QImage& image, const QRect& area, const QImage& picture) {
    for (int y = area.top(); y + picture.height() <= area.bottom() + 1; ++y)
        for (int x = area.left(); x + picture.width() <= area.right() + 1; ++x)
            if (image.copy(x, y, picture.width(), picture.height()) == picture) return true;
    return false;
}

}  // namespace screenink
