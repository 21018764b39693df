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
#include <vector>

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

// How many pixels far from the background each column of `rect` holds, from
// the first column with ink to the last: the shape of a line of text, the
// same wherever the line stands.
inline std::vector<int> InkProfile(const QImage& image, const QRect& rect, QRgb background) {
    std::vector<int> counts;
    for (int x = std::max(rect.left(), 0); x <= rect.right() && x < image.width(); ++x) {
        int n = 0;
        for (int y = std::max(rect.top(), 0); y <= rect.bottom() && y < image.height(); ++y)
            if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) >= 80) ++n;
        counts.push_back(n);
    }
    const auto first = std::find_if(counts.begin(), counts.end(), [](int n) { return n > 0; });
    const auto last = std::find_if(counts.rbegin(), counts.rend(), [](int n) { return n > 0; }).base();
    return first < last ? std::vector<int>(first, last) : std::vector<int>();
}

// Whether two profiles show the same line: as wide, give or take a column,
// and their columns apart by half the ink at most. The same text drawn at
// another fraction of a pixel moves some ink to the next column; the same
// letters in another order move nearly all of it.
inline bool SameLine(const std::vector<int>& a, const std::vector<int>& b) {
    if (a.empty() || b.empty() || std::abs(static_cast<int>(a.size()) - static_cast<int>(b.size())) > 1) return false;
    int apart = 0, ink = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        apart += std::abs(a[i] - b[i]);
        ink += a[i];
    }
    return apart * 2 <= ink;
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
